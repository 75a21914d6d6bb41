return {
  Name = "ActivityObjective",
  Chapter = 1,
  Category = "Person",
  Order = 3,
  Condition = {
    {
      Operand1 = "Activity", Operator = "≥", Operand2 = "4", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Activity", Operations = "MoreEqual", SecondValue = 4 } } },
    },
  },
}
