/*
 * Stores a text under a key in the preferences of the running application.
 */
#include "app/connection/ZOLTPrefsVariables.h"

#include "engine/Application.h"

namespace Quillmar::ZOLT {

void ZOLTPrefsVariables::SetData(const std::string& id, const std::string& value) {
    Engine::App().preferences.SetText(id, value);
}

}  // namespace Quillmar::ZOLT
