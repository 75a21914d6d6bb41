-- How the conditions of an answer read, explained once over the book.
return include("screens/lib/information_card.lua")("ConditionInformationPopup")
