-- The credits at the end of a game: the menu button hands over to the story's flow.
return include("screens/lib/credits_page.lua") { gameOver = true }
