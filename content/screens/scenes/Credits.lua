-- The credits, reached from the main menu.
return include("screens/lib/credits_page.lua") {}
