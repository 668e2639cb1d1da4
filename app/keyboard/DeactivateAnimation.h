#pragma once

#include "engine/Object.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

/// The targets of animation events. The key panel's closing animation ends in `Deactivate`.
class DeactivateAnimation : public Engine::Component {
public:
    void Deactivate() const { Owner().SetActive(false); }
    void Active() const {}
};

}  // namespace Quillmar::ZOLT::Systems::Keyboards
