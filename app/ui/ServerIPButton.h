#pragma once

#include "app/connection/ServerIPData.h"
#include "engine/TextField.h"

namespace Quillmar::ZOLT::UI {

class ServerIPScrollListLoader;

/// One row of a server list.
class ServerIPButton : public Engine::Component {
public:
    struct Wiring {
        Engine::Label& ipAdressText;
        Engine::TextField& labelNameText;
        Engine::Image& bookmarked;
        const Engine::Sprite& bookmarkedEnabled;
        const Engine::Sprite& bookmarkedDisabled;
    };

    explicit ServerIPButton(Wiring wiring) : _scene(wiring) {}

    void Init(ServerEntry sentData, ServerIPScrollListLoader& serverIPScrollListLoader);

    void LabelNameEditFinished() const;
    /// The list is rebuilt, which destroys this row.
    void BookmarkClicked() const;
    void RemoveClicked();
    void ConnectClicked() const;

private:
    std::string Target() const;
    void ShowBookmark() const;

    Wiring _scene;
    ServerEntry _currentData;
    ServerIPScrollListLoader* _serverIPScrollListLoader = nullptr;
    bool _isRemoved = false;
};

}  // namespace Quillmar::ZOLT::UI
