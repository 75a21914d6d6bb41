-- The publisher SDK's demo panel, for a developer: go to this scene from the developer window (F12, "Перейти к
-- сцене") and the panel's buttons call every operation of the SDK; its answers show in native messages and on the
-- debug overlay.
return {
  Object { name = "DebugOverlay", components = { DebugOverlay {} } },
  Object { name = "SdkDemo", components = { PQuorvBehaviour {} } },
}
