#pragma once

#include <string>

#include "support/Decimal.h"

namespace Quillmar::ZOLT {

/// The preference keys that the connection manager and the panels share.
class ZOLTPrefsVariables {
public:
    static constexpr const char* SHOW_PORT = "SHOW_PORT";
    static constexpr const char* DEFAULT_PORT = "DEFAULT_PORT";
    static constexpr const char* LAST_USED_IP = "LAST_USED_IP";
    static constexpr const char* LAST_USED_PORT = "LAST_USED_PORT";
    /// The passthrough switch, whatever its name says.
    static constexpr const char* SHOW_DEPTH_BUFFER = "SHOW_DEPTH_BUFFER";
    static constexpr const char* LAST_USED_ENCODER = "LAST_USED_ENCODER";

    static void SetData(const std::string& id, const std::string& value);

    /// Converts `id` itself to a text, a boolean or a number; the store is not read.
    template <class T>
    static T GetData(const std::string& id) {
        if constexpr (std::is_same_v<T, std::string>) {
            return id;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Support::ReadBoolean(id);
        } else {
            return Support::ReadDecimal<T>(id);
        }
    }
};

/// The address and the port until the user has given any.
inline constexpr const char* kUnsetAddress = "0.0.0.0";
inline constexpr const char* kStandardPort = "9999";

}  // namespace Quillmar::ZOLT
