#pragma once

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names of the actions and ids as the input map has them

// The numbers by which scene data names the game's input actions, in control items and hotkeys. They are the ids of
// the actions in the authored input map (assets/input/input_map), which binds keys and gamepad buttons to them; a
// change here is a change there.
struct InputActionIds {
  static constexpr int Left_Stick_X = 2;
  static constexpr int Left_Stick_Y = 3;
  static constexpr int Inventory = 5;
  static constexpr int CategoryLeft = 7;
  static constexpr int CategoryRight = 8;
  static constexpr int UIHorizontal = 9;
  static constexpr int UIVertical = 10;
  static constexpr int UISubmit = 11;
  static constexpr int UICancel = 12;
  static constexpr int Start = 13;
  static constexpr int TriggerLeft = 14;
  static constexpr int TriggerRight = 15;
  static constexpr int ScrollVertical = 16;
  static constexpr int ScrollHorizontal = 17;
  static constexpr int Select = 18;
  static constexpr int Y = 19;
  static constexpr int X = 20;
  static constexpr int DPad_Up = 21;
  static constexpr int DPad_Down = 22;
  static constexpr int DPad_Left = 23;
  static constexpr int DPad_Right = 24;
  static constexpr int MouseX = 25;
  static constexpr int MouseY = 26;
  static constexpr int Right_Stick_X = 27;
  static constexpr int Right_Stick_Y = 28;
  static constexpr int A_Button = 30;
  static constexpr int B_Button = 31;
  static constexpr int LT = 32;
  static constexpr int RT = 33;
  static constexpr int X_Button = 34;
  static constexpr int Y_Button = 35;
  static constexpr int LB = 37;
  static constexpr int RB = 38;
  static constexpr int DPadUp = 39;
};

// The other numbers of the input configuration: its categories of maps, device layouts, players and rule sets.
struct InputConfigurationIds {
  struct MapCategory {
    static constexpr int Default = 0;
    static constexpr int Inventory = 1;
  };
  struct JoystickLayout {
    static constexpr int Default = 0;
    static constexpr int Nintendo_Switch = 1;
  };
  struct KeyboardLayout {
    static constexpr int Default = 0;
  };
  struct MouseLayout {
    static constexpr int Default = 0;
  };
  struct CustomControllerLayout {
    static constexpr int Default = 0;
  };
  struct Player {
    static constexpr int System = 9999999;
    static constexpr int Player0 = 0;
  };
  struct MapEnablerRuleSet {
    static constexpr int RuleSet0 = 1;
  };
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input
