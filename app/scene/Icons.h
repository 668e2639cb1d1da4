/*
 * Declares the sprites that the scene's panels and keyboard draw, defined once in Icons.cpp.
 */
#pragma once

#include "engine/Visuals.h"

namespace Quillmar::ZOLT::Scene::Icons {

extern const Engine::Sprite kAlert, kBackspace, kBookmark, kBookmarkFilled, kCloud, kController, kEye,
    kHeadset, kInfo, kLeftHand, kList, kMonitor, kRemove, kRightHand, kWifi, kWifiOff;

}  // namespace Quillmar::ZOLT::Scene::Icons
