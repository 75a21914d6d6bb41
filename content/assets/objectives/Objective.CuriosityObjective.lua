return {
  Name = "CuriosityObjective",
  Chapter = 1,
  Category = "Person",
  Order = 2,
  Condition = {
    {
      Operand1 = "Curiosity", Operator = "≥", Operand2 = "4", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Curiosity", Operations = "MoreEqual", SecondValue = 4 } } },
    },
  },
}
