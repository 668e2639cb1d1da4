#pragma once

#include "app/connection/ZOLTJsonReader.h"
#include "engine/Component.h"

namespace Quillmar::ZOLT {

/// Holds the scene's one server history, loaded on the first frame.
class HistoryManager : public Engine::Component {
public:
    /// Loads the history afresh; null when nothing is stored.
    std::shared_ptr<UI::ServerEntries> GetSavedList() { return _zoltJsonReader.LoadJsonFileAsync(); }

    void AddOrUpdateNewEntry(const UI::ServerEntry& sentData) {
        _zoltJsonReader.AddOrUpdateNewEntry(sentData);
    }
    void RemoveEntry(const UI::ServerEntry& sentData) { _zoltJsonReader.RemoveEntry(sentData); }

    UI::ServerEntry GetItem(const std::string& sentIp, std::uint32_t sentPort) const {
        return _zoltJsonReader.GetItem(sentIp, sentPort);
    }

private:
    void OnFirstFrame() override { _zoltJsonReader.LoadJsonFileAsync(); }

    ZOLTJsonReader _zoltJsonReader;
};

}  // namespace Quillmar::ZOLT
