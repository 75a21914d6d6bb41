return {
  Name = "Savior",
  Chapter = 1,
  Category = "Person",
  Order = 6,
  Condition = {
    {
      Operand1 = "TommasSavedFromTheRiver", Operator = "=", Operand2 = "Yes",
      RealCondition = { ByKeyParameters = { { KeyParameter = "TommasSavedFromTheRiver" } } },
    },
  },
}
