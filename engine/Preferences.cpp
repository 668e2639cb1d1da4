/*
 * Keeps the settings in memory and mirrors them to a JSON file. `_values` is what callers see and
 * `_onDisk` is what was last read or written; `Flush` writes when the two differ. A file that
 * fails to parse is renamed before anything is written in its place.
 */
#include "engine/Preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "support/Decimal.h"
#include "support/Files.h"

namespace Engine {
namespace {

template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    // `get_if` gives null when the entry holds the other type, which leads to the fallback just as
    // a missing key does.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (std::error_code unreachable; !std::filesystem::exists(_file, unreachable)) {
        return;
    }
    try {
        // `Parse` finishes before either map is assigned, so a bad file leaves both empty rather
        // than half filled.
        _values = _onDisk = Parse(Support::ReadFile(_file));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The preferences in {} cannot be read: {}", _file.string(), error.what()));
        // Set before the move is tried: if the rename fails, the flag stays on and `Flush` tries
        // again.
        _isDamaged = true;
        Log::Guard([this] { MoveDamagedFileAside(); });
    }
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
    return ValueOr(_values, key, fallback);
}

std::string Preferences::GetText(const std::string& key, const std::string& fallback) const {
    return ValueOr(_values, key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    // The type counts as well: the text "5" replaces the integer 5 and is a change.
    if (!Has(key) || _values.at(key) != value) {
        _values[key] = std::move(value);
        _hasNewChanges = true;
    }
}

bool Preferences::Flush() {
    // Cleared even if the write then fails. The maps still differ, so the next call retries, but
    // it logs a failure only if a value was changed in the meantime.
    const bool isFirstTry = std::exchange(_hasNewChanges, false);
    if (_values == _onDisk) {
        return true;
    }
    try {
        if (_isDamaged) {
            // If this throws, the write below is skipped and the damaged file stays untouched.
            MoveDamagedFileAside();
        }
        auto json = nlohmann::json::object();
        for (const auto& entry : _values) {
            std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
        }
        // The `replace` handler puts U+FFFD in place of invalid UTF-8, where the default would
        // throw and block the saving of every value.
        Support::ReplaceFile(_file,
                             json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        _onDisk = _values;
        return true;
    } catch (const std::exception& error) {
        if (isFirstTry) {
            Log::Error(fmt::format("The preferences could not be saved: {}", error.what()));
        }
        return false;
    }
}

Preferences::Values Preferences::Parse(const std::string& text) {
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so fails the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        throw Support::FormatError("The file is not a JSON object.");
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values[key] = Support::ReadDecimal<std::int32_t>(value.dump());
        } else {
            // One value such as 1.5, true or null rejects the whole file.
            throw Support::FormatError(fmt::format("{} is neither an integer nor a text.", key));
        }
    }
    return values;
}

void Preferences::MoveDamagedFileAside() {
    const auto refuge =
        FreeDamagedName(_file, [](const std::string& name) { return std::filesystem::exists(name); });
    std::filesystem::rename(_file, refuge);
    // Reached only when the rename has not thrown.
    _isDamaged = false;
    Log::Warning(fmt::format("The damaged preferences are kept in {}.", refuge));
}

}  // namespace Engine
