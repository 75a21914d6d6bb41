return {
  Name = "WillObjective",
  Chapter = 1,
  Category = "Person",
  Order = 4,
  Condition = {
    {
      Operand1 = "Will", Operator = "≥", Operand2 = "8", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Will", Operations = "MoreEqual", SecondValue = 8 } } },
    },
  },
}
