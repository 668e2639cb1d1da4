#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Named integers and texts that outlive the process, in one JSON file.
class Preferences {
public:
    /// Loads the file. One that cannot be understood is moved aside, never overwritten.
    explicit Preferences(std::filesystem::path file);

    bool Has(const std::string& key) const { return _values.contains(key); }

    /// A key that is missing, or holds the other kind, gives the fallback.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    std::string GetText(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// Writes the changes to disk. A failure leaves the old file whole and gives false; it is logged once for
    /// each change.
    bool Flush();

    /// A value has changed since the last flush, successful or not.
    bool HasNewChanges() const { return _hasNewChanges; }

private:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value>;

    void Set(const std::string& key, Value value);
    static Values Parse(const std::string& text);
    void MoveDamagedFileAside();

    std::filesystem::path _file;
    Values _values;
    Values _onDisk;
    bool _hasNewChanges = false;
    /// The file is damaged and still in the way.
    bool _isDamaged = false;
};

/// The first of "<name>.damaged", "<name>.damaged.1", ... that is not taken.
template <class IsTaken>
std::string FreeDamagedName(const std::string& name, const IsTaken& isTaken) {
    auto candidate = name + ".damaged";
    for (int number = 1; isTaken(candidate); ++number) {
        candidate = name + ".damaged." + std::to_string(number);
    }
    return candidate;
}

}  // namespace Engine
