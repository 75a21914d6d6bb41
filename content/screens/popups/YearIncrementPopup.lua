-- A year has passed since the last scene: its figures flip over and the hero's age runs up the ruler.
return include("screens/lib/passing_popup.lua").Year()
