# The simulated ad network is configured from scripts.
expect ads.fill == true
set ads.fill false
set ads.watchTime 0.25
expect ads.fill == false
expect ads.watchTime == 0.25
expect ads.stats.loadRequests == 0
echo configured
