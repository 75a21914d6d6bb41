-- The hero stands with the Commons when the Eel Wharf bell rings.
return {
  Name = "Мятежник",
  Chapter = 5,
  Category = "Final",
  Order = 1,
}
