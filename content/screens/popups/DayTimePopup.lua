-- A part of the insurrection's day has passed: its light, its name and the ruler's mark move on.
return include("screens/lib/passing_popup.lua").DayTime()
