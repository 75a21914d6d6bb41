#pragma once

#include <string>
#include <string_view>

#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/button.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "ui/pressed_button.h"

// What the title screens' components all do the same way: reach the sound manager, close the tooltips, find the
// control a binding names, and load a title scene.
namespace windows {

using SoundClipAsset = engine::Asset<engine::SoundClip>;

// Each plays a clip through the sound manager, when both the clip and the manager are there.
void PlaySingle(const SoundClipAsset& clip);
void PlaySceneSfx(const SoundClipAsset& clip);
void PlayPointerEnter(const SoundClipAsset& clip);
void PlayPointerExit(const SoundClipAsset& clip);
// The click of the switches and HUD buttons; with no clip, the sound manager's own.
void PlayClick(const SoundClipAsset& clip = {});

// Every live tooltip closes.
void CloseEveryTooltip(engine::World& world);
using ui::PressedButton;
// Nothing holds the interface's selection any more.
void ClearSelection(engine::World& world);
// Loads a title scene in place of every open scene, as the menu, the credits and their ways back do.
void LoadInPlaceOfAll(engine::World& world, std::string_view scene);

}  // namespace windows
