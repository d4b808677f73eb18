#!/usr/bin/env bash
# The consent panel of the first run and the script's "ads" lines, through the real binary, headless.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run SCRIPT DATA-DIR LOG
  "$zelk" --headless --script "$1" --data-dir "$2" --seed 11 2> "$3" || { cat "$3"; echo "ads_and_consent: $1 failed"; exit 1; }
}
fails_with() {  # fails_with SCRIPT DATA-DIR MESSAGE
  if "$zelk" --headless --script "$1" --data-dir "$2" 2> "$work/fail.log"; then
    echo "ads_and_consent: $1 should have failed"; exit 1
  fi
  grep -qF "$3" "$work/fail.log" || { cat "$work/fail.log"; echo "ads_and_consent: expected '$3'"; exit 1; }
}

# First run: the consent panel is up once the menu has started, over the locked language panel.
cat > "$work/first.txt" <<'SCRIPT'
wait 0.5
expect scene Main
expect visible gdrp_panel
expect visible language_panel_
expect text gdrp_title_t Welcome to Zelk!
# the quit question, taken back
tap GDRP.CloseGame
wait 0.2
expect visible close_game_panel
tap GDRP.NoCloseGame
wait 0.2
expect hidden close_game_panel
expect visible gdrp_panel
tap GDRP.Private
wait 0.2
tap GDRP.Close_GDRP
wait 0.2
expect hidden gdrp_panel
# the ads lines steer the provider; none of them needs an ad on screen
ads interstitial none
ads interstitial ready
ads rewarded none
ads rewarded after 2.5
ads rewarded ready
expect hidden Ad_view
# the first-run setup: language, name, and the main panel
tap language_panel.New_Language_0
wait 0.5
tap inputField
type Mira
tap Name_panel.Ok
wait 0.5
expect visible main_panel
expect hidden gdrp_panel
dump profile PROFILE
SCRIPT
sed -i "s|PROFILE|$work/profile.json|" "$work/first.txt"
run "$work/first.txt" "$work/data" "$work/first.log"
grep -q "Open web page https://zelk.example/privacy" "$work/first.log"
test "$(grep -c 'Ads: house-ad provider started' "$work/first.log")" -eq 1
grep -q '"new_game": true' "$work/profile.json"

# A later run: the setup is done, so the consent panel stays away.
cat > "$work/later.txt" <<'SCRIPT'
wait 0.5
expect scene Main
expect visible main_panel
expect hidden gdrp_panel
SCRIPT
run "$work/later.txt" "$work/data" "$work/later.log"

# Quitting from the consent panel ends the game at once and keeps the profile.
cat > "$work/quit.txt" <<'SCRIPT'
wait 0.5
tap GDRP.CloseGame
wait 0.2
tap GDRP.QuitGame
wait 0.2
expect visible Nothing.After.Quit
SCRIPT
run "$work/quit.txt" "$work/quit-data" "$work/quit.log"
test -s "$work/quit-data/Save.json"

# The ads lines say what is wrong with them.
printf 'wait 0.5\nads finish complete\n' > "$work/no_ad.txt"
fails_with "$work/no_ad.txt" "$work/data" "ads finish complete: no advertisement is on screen"
printf 'ads rewarded later\n' > "$work/bad_rewarded.txt"
fails_with "$work/bad_rewarded.txt" "$work/data" "ads rewarded needs ready, none or after SECONDS"
printf 'ads rewarded after -1\n' > "$work/bad_seconds.txt"
fails_with "$work/bad_seconds.txt" "$work/data" "ads rewarded needs ready, none or after SECONDS"
printf 'ads interstitial after 2\n' > "$work/bad_interstitial.txt"
fails_with "$work/bad_interstitial.txt" "$work/data" "ads interstitial needs ready or none"
printf 'ads finish maybe\n' > "$work/bad_finish.txt"
fails_with "$work/bad_finish.txt" "$work/data" "ads finish needs complete or skip"
echo "ads_and_consent: ok"
