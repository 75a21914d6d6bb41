-- Everyone the hero knows, as a new game finds them.
return {
  Characters = {
    -- The hero, whose card heads the family.
    { Character = "Hero", Relation = 0, Status = "Good", Description = "Hero.Description", IsUnlocked = true },
    { Character = "RobertVarnel", Relation = 2, Status = "Good", Description = "RobertVarnel.Description", IsUnlocked = true },
    { Character = "LidiaVarnel", Relation = 3, Status = "Good", Description = "LidiaVarnel.Description", IsUnlocked = true },
    { Character = "StefanElVarnel", Relation = 2, Status = "Good", Description = "StefanElVarnel.Description", IsUnlocked = true },
    { Character = "GregorVarnel", Relation = 3, Status = "Good", Description = "GregorVarnel.Description", IsUnlocked = true },
    { Character = "NatanVarnel", Relation = 0, Status = "Not", Description = "NatanVarnel.Description", IsUnlocked = false },
    { Character = "GloriaMoretti", Relation = 0, Status = "Not", Description = "GloriaMoretti.Description", IsUnlocked = false },
    { Character = "Tommas", Relation = 0, Status = "Acquaintance", Description = "Tommas.Description", IsUnlocked = false },
    { Character = "Jeanne", Relation = 0, Status = "Not", Description = "Jeanne.Description", IsUnlocked = false },
    { Character = "Sofia", Relation = 0, Status = "Acquaintance", Description = "Sofia.Description", IsUnlocked = false },
    { Character = "Kassiy", Relation = 0, Status = "Acquaintance", Description = "Kassiy.Description", IsUnlocked = false },
  },
}
