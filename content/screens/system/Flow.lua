-- The object of the story's flow, which the scenes' ends reach by its tag.
return Object {
  name = "Flow",
  tag = "DovezuriDariVezevez",
  components = { FlowScript { Script = "story/flow.lua" } },
}
