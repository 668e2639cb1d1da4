/*
 * Keeps the server history in memory and mirrors it as JSON text in the preferences. Loading
 * replaces the list; each add, update or removal changes the list and then writes all of it back.
 * Entries are shared pointers, so a change made in place is seen by everyone who holds the entry.
 * Text that cannot be parsed is kept under another key before an empty history takes its place.
 */
#include "app/connection/ZOLTJsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "support/Text.h"

namespace Quillmar::ZOLT {
namespace {

namespace Log = Engine::Log;

UI::ServerEntry ParseEntry(const nlohmann::json& json) {
    const auto& port = json.at("PortNumber");
    // Negative numbers, fractions and strings fail the first test. The upper bound matters because
    // the conversion below would wrap: 4294967296 would become port 0.
    if (!port.is_number_unsigned() || port > std::numeric_limits<std::uint32_t>::max()) {
        throw Support::FormatError("A port is not an unsigned 32-bit number.");
    }
    auto entry = std::make_shared<UI::ServerIPData>();
    // A missing key or a value of the wrong type throws, and one such entry makes the whole
    // history count as damaged.
    json.at("LabelName").get_to(entry->LabelName);
    json.at("IsBookmarked").get_to(entry->IsBookmarked);
    json.at("IpAddress").get_to(entry->IpAddress);
    port.get_to(entry->PortNumber);
    return entry;
}

UI::ServerEntries ParseHistory(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_array()) {
        throw Support::FormatError("The history is not an array.");
    }
    UI::ServerEntries entries;
    std::ranges::transform(json, std::back_inserter(entries), ParseEntry);
    return entries;
}

}  // namespace

std::shared_ptr<UI::ServerEntries> ZOLTJsonReader::LoadJsonFileAsync() {
    // The new list is set before anything can fail, so the other methods have an empty list to
    // work on even when null is returned. Null means that no text was stored; a damaged history
    // gives an empty list instead.
    _serverIpList = std::make_shared<UI::ServerEntries>();
    const auto text = Engine::App().preferences.GetText(HistoryPrefKey);
    if (text.empty()) {
        Log::Error("[WEX4 Logs] [Save] Server IP list is empty");
        return nullptr;
    }
    try {
        *_serverIpList = ParseHistory(text);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[WEX4 Logs] [Save] The server history cannot be read: {}", failure.what()));
        // ParseHistory throws before the assignment, so the list is still empty here.
        SetDamagedHistoryAside(text);
    }
    return _serverIpList;
}

// An entry with the same address and port is overwritten in place, so its holders see the new
// values and no duplicate arises. If sentData is that very entry, the copy changes nothing, but
// the save still stores edits made through it.
void ZOLTJsonReader::AddOrUpdateNewEntry(const UI::ServerEntry& sentData) {
    if (_serverIpList->empty()) {
        Log::Info("[WEX4 Logs] [Save] Server Empty Add new entry");
        _serverIpList->push_back(sentData);
    } else if (const auto known = GetItem(sentData->IpAddress, sentData->PortNumber)) {
        *known = *sentData;
        Log::Info(fmt::format("[WEX4 Logs] [Save] Found and updated {} : {}", known->IpAddress,
                              Support::TrueOrFalse(known->IsBookmarked)));
    } else {
        _serverIpList->push_back(sentData);
        Log::Info("[WEX4 Logs] [Save] New entry");
    }
    SaveData();
}

UI::ServerEntry ZOLTJsonReader::GetItem(const std::string& sentIp, std::uint32_t sentPort) const {
    const auto found = std::ranges::find_if(*_serverIpList, [&](const UI::ServerEntry& entry) {
        return entry->IpAddress == sentIp && entry->PortNumber == sentPort;
    });
    return found == _serverIpList->end() ? nullptr : *found;
}

void ZOLTJsonReader::RemoveEntry(const UI::ServerEntry& sentData) {
    Log::Info("[WEX4 Logs] [Save] Entry Removed");
    auto& list = *_serverIpList;
    // The entry itself is looked for first. After a reload the list holds new objects, so a
    // caller's older entry is then matched by address and port. If that fails too, GetItem gives
    // null, the search ends at end() and nothing is erased.
    auto place = std::ranges::find(list, sentData);
    if (place == list.end()) {
        place = std::ranges::find(list, GetItem(sentData->IpAddress, sentData->PortNumber));
    }
    if (place != list.end()) {
        list.erase(place);
    }
    SaveData();
}

void ZOLTJsonReader::SetDamagedHistoryAside(const std::string& text) {
    auto& preferences = Engine::App().preferences;
    const auto isTaken = [&](const std::string& key) { return preferences.Has(key); };
    // The copy must be made before SaveData, which overwrites the history key with the current
    // list. The check for taken keys lets the new name steer clear of earlier copies.
    preferences.SetText(Engine::FreeDamagedName(HistoryPrefKey, isTaken), text);
    SaveData();
}

void ZOLTJsonReader::SaveData() const {
    using Json = nlohmann::ordered_json;
    auto json = Json::array();
    for (const auto& entry : *_serverIpList) {
        json.push_back({{"LabelName", entry->LabelName},
                        {"IsBookmarked", entry->IsBookmarked},
                        {"IpAddress", entry->IpAddress},
                        {"PortNumber", entry->PortNumber}});
    }
    auto& preferences = Engine::App().preferences;
    // The replace handler swaps invalid UTF-8 for the replacement character, where the default
    // would throw and lose the save. An empty list is stored as "[]", so the next load returns an
    // empty list and not null.
    preferences.SetText(HistoryPrefKey, json.dump(-1, ' ', false, Json::error_handler_t::replace));
    preferences.Flush();
}

std::filesystem::path JsonFilePath::FullPath() {
    return Engine::App().platform.AssetsFolder() / FileName;
}

}  // namespace Quillmar::ZOLT
