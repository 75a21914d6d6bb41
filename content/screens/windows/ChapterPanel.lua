-- The chapter's panel of the hero's standing as a template, for a page of the story to copy where it needs it.
return include("screens/lib/chapter_panel.lua").Panel {}
