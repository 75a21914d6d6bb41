return {
  Name = "FamilyBondsObjective",
  Chapter = 1,
  Category = "Family",
  Order = 5,
  Condition = {
    {
      Operand1 = "RobertVarnel", Operator = "≥", Operand2 = "3", NeedOperandTranslate = false,
      RealCondition = { ByRelations = { { Character = "RobertVarnel", Operations = "MoreEqual", Value = 3 } } },
    },
    {
      Operand1 = "LidiaVarnel", Operator = "≥", Operand2 = "3", NeedOperandTranslate = false,
      RealCondition = { ByRelations = { { Character = "LidiaVarnel", Operations = "MoreEqual", Value = 3 } } },
    },
  },
}
