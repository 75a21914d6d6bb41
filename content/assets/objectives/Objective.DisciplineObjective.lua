return {
  Name = "DisciplineObjective",
  Chapter = 2,
  Category = "Person",
  Order = 1,
  Condition = {
    {
      Operand1 = "Discipline", Operator = "≥", Operand2 = "3", NeedOperandTranslate = false,
      RealCondition = { ByParameters = { { ParamName = "Discipline", Operations = "MoreEqual", SecondValue = 3 } } },
    },
  },
}
