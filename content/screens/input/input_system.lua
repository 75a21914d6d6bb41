-- The keyboard and gamepad navigation for the whole run: the input manager with the player's input map and the
-- authored contexts, the switch between pointer and navigation modes, and the cursor's pictures. The first copy
-- survives scene changes; a later scene's copy takes itself away.
return Object {
  name = "InputSystem",
  components = {
    InputSystemKeeper {},
    TirelInputManager { conSettings = "navigation_contexts", inputMap = "input_map" },
    InputModeSetup {},
    PointerBehaviour {},
  },
}
