-- The story's named flags when a new game begins. Every flag the story reads is named here.
return {
  DefaultKeyParameters = {
    { Name = "Post", Value = "None" },
    { Name = "CharactersActivities", Value = "None" },
    { Name = "Estate", Value = "Noble" },
    { Name = "Viceroy", Value = "None" },
    { Name = "Patriarch", Value = "Kassiy" },
    { Name = "OctaviaLaTari", Value = "No" },
    { Name = "TheFamilyDiedInTheMassacre", Value = "No" },
    { Name = "PlayerWantRestart", Value = "No" },
    { Name = "MorningOfANewDay", Value = "No" },
    { Name = "TriggerBlock", Value = "false" },
    { Name = "GoToFinals", Value = "No" },
    { Name = "PeaceTree", Value = "Family" },
    { Name = "TommasSavedFromTheRiver", Value = "No" },
    { Name = "QuellLedger", Value = "No" },
  },
}
