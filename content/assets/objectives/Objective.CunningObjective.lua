return {
  Name = "CunningObjective",
  Chapter = 2,
  Category = "Person",
  Order = 2,
  Condition = {
    {
      Operand1 = "Cunning", Operator = "≥", Operand2 = "3", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Cunning", Operations = "MoreEqual", SecondValue = 3 } } },
    },
  },
}
