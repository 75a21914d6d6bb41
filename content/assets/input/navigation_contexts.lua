-- The contexts of keyboard and gamepad navigation that need more than a name: a screen's context is made when its
-- first control joins it, with its first control selected and no flags.
local function context(name, fields)
  local made = { contextName = name }
  for key, value in pairs(fields or {}) do made[key] = value end
  return made
end

return {
  contextSettings = {
    -- The story's page and its answers, which the saved context returns to.
    context("GameMainContext", { isButtonsControlled = true, doNotDestroyOnClear = true }),
    -- Every button of a screen that has no navigation of its own.
    context("Game", { isButtonsControlled = true }),
    -- The pause screen, and its slider while it is being moved.
    context("Pause", { isButtonsControlled = true }),
    context("MouseSpeedSlider"),
  },
}
