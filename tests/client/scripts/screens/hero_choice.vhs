# The hero choice: the three heroes, each with its button under it.
frames 1
expect scene == "HeroSelect"
