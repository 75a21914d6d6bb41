-- The player's keys, buttons and sticks. Every action is numbered as control items and hotkeys name it (the numbers
-- are the game's own, in src/input/input_action_ids.h); the named ones are read by name.
--
-- Three categories of maps. "Default" is on in pointer mode and "UI" in navigation mode; moving the arrows or a
-- stick in pointer mode switches to navigation mode, and moving or pressing the mouse switches back. The interface's
-- own actions (moving, submitting, cancelling) and the game's buttons are in both, so that a key held across the
-- switch neither repeats nor presses twice. "Inventory" takes the place of "Default" while the game hands its
-- buttons to the interface alone, and is off at first.

local actions = {
  { Id = 2, Name = "Left_Stick_X", Kind = "Axis" },
  { Id = 3, Name = "Left_Stick_Y", Kind = "Axis" },
  { Id = 5, Name = "Inventory" },
  { Id = 7, Name = "CategoryLeft" },
  { Id = 8, Name = "CategoryRight" },
  { Id = 9, Name = "UIHorizontal", Kind = "Axis" },
  { Id = 10, Name = "UIVertical", Kind = "Axis" },
  { Id = 11, Name = "UISubmit" },
  { Id = 12, Name = "UICancel" },
  { Id = 13, Name = "Start" },
  { Id = 14, Name = "TriggerLeft" },
  { Id = 15, Name = "TriggerRight" },
  { Id = 16, Name = "ScrollVertical", Kind = "Axis" },
  { Id = 17, Name = "ScrollHorizontal", Kind = "Axis" },
  { Id = 18, Name = "Select" },
  { Id = 19, Name = "Y" },
  { Id = 20, Name = "X" },
  { Id = 21, Name = "DPad_Up" },
  { Id = 22, Name = "DPad_Down" },
  { Id = 23, Name = "DPad_Left" },
  { Id = 24, Name = "DPad_Right" },
  { Id = 25, Name = "MouseX", Kind = "Axis" },
  { Id = 26, Name = "MouseY", Kind = "Axis" },
  { Id = 27, Name = "Right_Stick_X", Kind = "Axis" },
  { Id = 28, Name = "Right_Stick_Y", Kind = "Axis" },
  { Id = 30, Name = "A_Button" },
  { Id = 31, Name = "B_Button" },
  { Id = 32, Name = "LT" },
  { Id = 33, Name = "RT" },
  { Id = 34, Name = "X_Button" },
  { Id = 35, Name = "Y_Button" },
  { Id = 37, Name = "LB" },
  { Id = 38, Name = "RB" },
  { Id = 39, Name = "DPadUp" },
  -- Read by name.
  { Id = 50, Name = "ControlSwitcher" },
  { Id = 51, Name = "SetPointerControl" },
  { Id = 52, Name = "SetNavigationControl" },
  { Id = 53, Name = "PrevPage" },
  { Id = 54, Name = "NextPage" },
  { Id = 55, Name = "UIAdvanced" },
}

-- A list made of several.
local function join(...)
  local all = {}
  for _, list in ipairs({ ... }) do
    for _, each in ipairs(list) do all[#all + 1] = each end
  end
  return all
end

-- Gamepads report a stick's y downwards; the actions count up as positive.
local keyboardInterface = {
  { Action = "UIHorizontal", Key = "Left", Pole = "Negative" },
  { Action = "UIHorizontal", Key = "Right", Pole = "Positive" },
  { Action = "UIVertical", Key = "Up", Pole = "Positive" },
  { Action = "UIVertical", Key = "Down", Pole = "Negative" },
  { Action = "UISubmit", Key = "Return" },
  { Action = "UISubmit", Key = "Keypad Enter" },
  { Action = "UICancel", Key = "Escape" },
  { Action = "UICancel", Key = "Backspace" },
  { Action = "ScrollVertical", Key = "PageUp", Pole = "Positive" },
  { Action = "ScrollVertical", Key = "PageDown", Pole = "Negative" },
  { Action = "PrevPage", Key = "Q" },
  { Action = "NextPage", Key = "E" },
  { Action = "ControlSwitcher", Key = "Tab" },
}

local gamepadInterface = {
  { Action = "UIHorizontal", Button = "dpleft", Pole = "Negative" },
  { Action = "UIHorizontal", Button = "dpright", Pole = "Positive" },
  { Action = "UIHorizontal", Axis = "leftx", Threshold = 0.5 },
  { Action = "UIVertical", Button = "dpup", Pole = "Positive" },
  { Action = "UIVertical", Button = "dpdown", Pole = "Negative" },
  { Action = "UIVertical", Axis = "lefty", Invert = true, Threshold = 0.5 },
  { Action = "UISubmit", Button = "a" },
  { Action = "UICancel", Button = "b" },
  { Action = "ScrollVertical", Axis = "righty", Invert = true, Threshold = 0.2 },
  { Action = "ScrollHorizontal", Axis = "rightx", Threshold = 0.2 },
  { Action = "PrevPage", Button = "leftshoulder" },
  { Action = "NextPage", Button = "rightshoulder" },
  { Action = "ControlSwitcher", Button = "back" },
}

-- The buttons by their own names, for control items and hotkeys.
local gamepadButtons = {
  { Action = "A_Button", Button = "a" },
  { Action = "B_Button", Button = "b" },
  { Action = "X_Button", Button = "x" },
  { Action = "Y_Button", Button = "y" },
  { Action = "X", Button = "x" },
  { Action = "Y", Button = "y" },
  { Action = "LB", Button = "leftshoulder" },
  { Action = "RB", Button = "rightshoulder" },
  { Action = "CategoryLeft", Button = "leftshoulder" },
  { Action = "CategoryRight", Button = "rightshoulder" },
  { Action = "LT", Axis = "lefttrigger", Threshold = 0.5 },
  { Action = "RT", Axis = "righttrigger", Threshold = 0.5 },
  { Action = "TriggerLeft", Axis = "lefttrigger", Threshold = 0.5 },
  { Action = "TriggerRight", Axis = "righttrigger", Threshold = 0.5 },
  { Action = "Start", Button = "start" },
  { Action = "Select", Button = "back" },
  { Action = "Inventory", Button = "y" },
  { Action = "DPad_Up", Button = "dpup" },
  { Action = "DPadUp", Button = "dpup" },
  { Action = "DPad_Down", Button = "dpdown" },
  { Action = "DPad_Left", Button = "dpleft" },
  { Action = "DPad_Right", Button = "dpright" },
  { Action = "Left_Stick_X", Axis = "leftx", Threshold = 0.2 },
  { Action = "Left_Stick_Y", Axis = "lefty", Invert = true, Threshold = 0.2 },
  { Action = "Right_Stick_X", Axis = "rightx", Threshold = 0.2 },
  { Action = "Right_Stick_Y", Axis = "righty", Invert = true, Threshold = 0.2 },
}

local mouseAxes = {
  { Action = "MouseX", Axis = "X" },
  { Action = "MouseY", Axis = "Y" },
}

return {
  Actions = actions,
  Categories = { { Id = 1, Name = "Inventory" }, { Id = 2, Name = "UI" } },
  Repeat = { Delay = 0.4, Interval = 0.12 },
  Navigation = { Horizontal = "UIHorizontal", Vertical = "UIVertical", Submit = "UISubmit", Cancel = "UICancel" },
  Maps = {
    { Category = "Default", Device = "Keyboard", Bindings = join(keyboardInterface, {
        { Action = "SetNavigationControl", Key = "Up" },
        { Action = "SetNavigationControl", Key = "Down" },
        { Action = "SetNavigationControl", Key = "Left" },
        { Action = "SetNavigationControl", Key = "Right" },
      }) },
    { Category = "Default", Device = "Gamepad", Bindings = join(gamepadInterface, gamepadButtons, {
        { Action = "SetNavigationControl", Button = "dpup" },
        { Action = "SetNavigationControl", Button = "dpdown" },
        { Action = "SetNavigationControl", Button = "dpleft" },
        { Action = "SetNavigationControl", Button = "dpright" },
        { Action = "SetNavigationControl", Axis = "leftx", Pole = "Full", Threshold = 0.5 },
        { Action = "SetNavigationControl", Axis = "lefty", Pole = "Full", Threshold = 0.5 },
      }) },
    { Category = "Default", Device = "Mouse", Bindings = mouseAxes },

    { Category = "UI", Device = "Keyboard", Bindings = join(keyboardInterface, {
        { Action = "UIAdvanced", Key = "Delete" },
      }) },
    { Category = "UI", Device = "Gamepad", Bindings = join(gamepadInterface, gamepadButtons, {
        { Action = "UIAdvanced", Button = "x" },
      }) },
    { Category = "UI", Device = "Mouse", Bindings = join(mouseAxes, {
        { Action = "SetPointerControl", Button = "Left" },
        { Action = "SetPointerControl", Axis = "X", Pole = "Full", Threshold = 2 },
        { Action = "SetPointerControl", Axis = "Y", Pole = "Full", Threshold = 2 },
      }) },

    { Category = "Inventory", Device = "Keyboard", Enabled = false, Bindings = keyboardInterface },
    { Category = "Inventory", Device = "Gamepad", Enabled = false, Bindings = join(gamepadInterface, gamepadButtons) },
  },
}
