return {
  Name = "Friend",
  Chapter = 1,
  Category = "Person",
  Order = 1,
  Condition = {
    {
      Operand1 = "Tommas", Operator = "≥", Operand2 = "4", NeedOperandTranslate = false,
      RealCondition = { ByRelations = { { Character = "Tommas", Operations = "MoreEqual", Value = 4 } } },
    },
  },
}
