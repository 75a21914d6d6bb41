return {
  Name = "SpiritualityObjective",
  Chapter = 2,
  Category = "Person",
  Order = 3,
  Condition = {
    {
      Operand1 = "Spirituality", Operator = "≥", Operand2 = "3", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Spirituality", Operations = "MoreEqual", SecondValue = 3 } } },
    },
  },
}
