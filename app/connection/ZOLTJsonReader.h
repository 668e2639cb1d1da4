#pragma once

#include <filesystem>

#include "app/connection/ServerIPData.h"

namespace Quillmar::ZOLT {

/// The server history: a list in memory, written to the preferences and flushed at every change.
class ZOLTJsonReader {
public:
    /// Replaces the list and all its entries with the stored ones, at once. Gives the list itself, or null
    /// when nothing is stored.
    std::shared_ptr<UI::ServerEntries> LoadJsonFileAsync();

    /// A known server takes over the fields and keeps its place; a new one is appended.
    void AddOrUpdateNewEntry(const UI::ServerEntry& sentData);

    /// Null when the server is not in the history.
    UI::ServerEntry GetItem(const std::string& sentIp, std::uint32_t sentPort) const;

    /// An entry from before the last load is found by its address and port.
    void RemoveEntry(const UI::ServerEntry& sentData);

private:
    static constexpr const char* HistoryPrefKey = "History";

    void SetDamagedHistoryAside(const std::string& text);
    void SaveData() const;

    std::shared_ptr<UI::ServerEntries> _serverIpList = std::make_shared<UI::ServerEntries>();
};

/// Where a history file would be among the assets. The history itself lives in the preferences.
struct JsonFilePath {
    static constexpr const char* FileName = "SavedServer.json";

    static std::filesystem::path FullPath();
};

}  // namespace Quillmar::ZOLT
