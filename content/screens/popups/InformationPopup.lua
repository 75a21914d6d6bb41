-- A word of help over the book, for tutorials and help.
return include("screens/lib/information_card.lua")("InformationPopup")
