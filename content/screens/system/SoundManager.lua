-- The sound manager and its ten sources, one for each kind of sound, so that none cuts another.
local function source(name, fields)
  return Object { name = name, components = { AudioSource(fields or {}) } }
end

return Object {
  name = "SoundManager",
  components = {
    SoundManager {
      efxSource = "Effects",
      musicSource = "Music",
      clickSound = "Clicks",
      PageTurnSource = "PageTurns",
      PopupSource = "Popups",
      ParameterSource = "Parameters",
      SituationMusicSource = "SituationMusic",
      SFXMusicSource = "SceneEffects",
      SFXPointerEnter = "PointerEnter",
      SFXPointerExit = "PointerExit",
      ChildhoodMusicPlaylist = { "childhood_river" },
      TeenMusicPlaylist = { "school_hymn" },
      YouthMusicPlaylist = { "youth_doors" },
    },
  },
  children = {
    source("Effects"),
    source("Music", { Loop = true }),
    source("Clicks"),
    source("PageTurns"),
    source("Popups"),
    source("Parameters"),
    source("SituationMusic", { Loop = true }),
    source("SceneEffects"),
    source("PointerEnter"),
    source("PointerExit"),
  },
}
