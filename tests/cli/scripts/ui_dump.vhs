# What the hero choice shows, as a player reads it.
frames 1
expect scene == "HeroSelect"
dump ui
