-- The adverts at the story's few points. It lives under the game manager, so that one is always there to ask; with
-- no key configured, which is the default, no advert is ever ready.
return Object { name = "AdsManager", components = { AdsManager {} } }
