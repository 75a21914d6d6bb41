-- Frost creeping in over the page from its edges, as the ice gives way.
return {
  VisualEffectSprite = "page_frost",
}
