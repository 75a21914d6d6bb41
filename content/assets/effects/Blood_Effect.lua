-- Blood spattered over the paper; while it shows, the text sits lower, clear of it.
return {
  VisualEffectSprite = "page_blood",
}
