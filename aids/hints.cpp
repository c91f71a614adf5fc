#include "aids/hints.h"

#include "shell/text_fit.h"

namespace creek {

namespace {

constexpr std::string_view separator = " ### ";
constexpr platform::Color black{0, 0, 0, 1};

// The main text's size, and where it has to end: the problem above the Show Solution label (its top at 500),
// the solution above the bottom edge of the design space. A text too long for its room at the full size is
// set smaller, down to the floor, rather than run under the button or off the screen.
constexpr float mainTextSize = 38, smallestMainTextSize = 24;
constexpr float problemBottom = 490, solutionBottom = 630;

// The lowest hint whose step is still open; 0 when every step is solved.
int lowestOpenHint(const Game& game) { return game.removedHints.find(1); }

void showFitted(platform::Text& text, const std::string& words, float bottom) {
    text.setText(words);
    text.setFont(text.font(), mainTextSize);
    fitText(text, {0, bottom - text.y}, smallestMainTextSize);
}

platform::Ptr<platform::Text> blackText(Game& game, platform::Group* parent, const std::string& text,
                                        Pos topCentre, float size, float wrapWidth = 0) {
    auto label = game.engine.display.newText(parent, text, topCentre.x, topCentre.y, game.myFont, size,
                                             wrapWidth, platform::TextAlign::center);
    label->anchorY = 0;
    label->tint = black;
    return label;
}

}  // namespace

std::vector<std::string> Hints::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto found = text.find(separator); !separator.empty() && found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string Hints::remainingTime(int ms) {
    const int seconds = ms / 1000;
    const int secondsOfMinute = seconds % 60;
    return std::to_string(seconds / 60 % 60) + ":" + (secondsOfMinute < 10 ? "0" : "") +
           std::to_string(secondsOfMinute);
}

void Hints::startHintTimer(Game& game) {
    if (game.hintIsDecrementing) return;
    game.hintTimeRemaining = game.hintDelay;
    game.saveHintTimeRemaining();
    if (game.hintTimeRemaining > 0 && !game.hintIsDecrementing) game.hud.decrementHint();
}

void Hints::build(SceneKit& kit) {
    alive_ = true;
    kit.background("images/hints_bg.jpg");
    auto title = blackText(game, view.get(), std::string(game.uitext[9]), {480, 120}, rooms::hintTitle.size);
    fitText(*title, rooms::hintTitle.room, rooms::hintTitle.smallest);
    content = kit.group();
    mainText = blackText(game, content.get(), "00:00", {480, 200}, mainTextSize, 700);

    if (!game.removedHints.empty()) {
        const int offered = lowestOpenHint(game);
        if (offered == 0) {
            // Every step solved: nothing is left to offer, so the screen shows its title alone.
            mainText->setText("");
        } else if (offered == game.currentHint) {
            showHint();
        } else {
            countdown_ = kit.everyFrame([this](double) { showHintRemainingText(); });
        }
    }
    startHintTimer(game);
}

void Hints::cleanUpScene() {
    alive_ = false;
    if (countdown_) game.engine.frames.remove(countdown_);
    countdown_ = 0;
}

void Hints::showHintRemainingText() {
    if (!alive_) return;
    if (game.hintTimeRemaining > 1) {
        std::string sentence(game.uitext[19]);
        if (const auto at = sentence.find("0000"); at != std::string::npos)
            sentence.replace(at, 4, remainingTime(game.hintTimeRemaining));
        mainText->setText("\n" + sentence);
        return;
    }
    game.engine.frames.remove(countdown_);
    countdown_ = 0;
    after(100, [this] {
        if (alive_) showHint();
    });
    // The next cool-down starts even when the player has left the screen by then.
    game.engine.timers.after(1100, game.guarded([&game = game] { startHintTimer(game); }));
}

void Hints::showHint() {
    const int hint = lowestOpenHint(game);
    if (hint == 0) {
        // The last open step was solved while the countdown ran: title alone, as when every step is solved.
        mainText->setText("");
        return;
    }
    shownHint_ = hint;
    const auto& entry = game.hintstext[hint];
    showFitted(*mainText, split(entry.text, separator).front(), problemBottom);

    auto& display = game.engine.display;
    auto* group = content.get();
    buttonLabel = blackText(game, group, std::string(game.uitext[10]), {480, 500}, rooms::showSolution.size);
    fitText(*buttonLabel, rooms::showSolution.room, rooms::showSolution.smallest);
    auto middle = display.newImage(group, "images/showsolution_middle.png");
    middle->x = 480;
    middle->y = 520;
    middle->width = buttonLabel->width;
    auto left = display.newImage(group, "images/showsolution_left.png");
    SceneKit::anchor(*left, 1, 0.5f, {480 - middle->width / 2, 520});
    auto right = display.newImage(group, "images/showsolution_right.png");
    SceneKit::anchor(*right, 0, 0.5f, {480 + middle->width / 2, 520});
    buttonLabel->toFront();
    buttonParts_ = {buttonLabel, middle, left, right};

    // Of one size in every language, however long the label.
    auto area = display.newRect(group, 480, 520, 550, 140);
    area->alpha = 0;
    buttonArea = kit.spot("show the solution", area, [this] { showSolution(); });

    if (entry.number == 1) {
        picture = display.newImageRect(group, "images/hint_" + std::to_string(hint) + ".jpg", 860, 530);
        picture->x = 478;
        picture->y = 309;
        picture->alpha = 0;
    }
    content->alpha = 0;
    kit.to(content, {{Prop::alpha, 1}}, {.time = 500});
}

void Hints::showSolution() {
    game.playSFX("sfx_click");
    buttonArea->isHitTestable = false;
    if (picture) {
        kit.to(picture, {{Prop::alpha, 1}}, {.time = 400});
        return;
    }
    // A text without its separator has no solution piece: the whole text is all there is to show.
    const std::string_view text = game.hintstext[shownHint_].text;
    const auto pieces = split(text, separator);
    showFitted(*mainText, pieces.size() > 1 ? pieces[1] : std::string(text), solutionBottom);
    for (auto& part : buttonParts_) part->alpha = 0;
}

CREEK_SCENE("hints", Hints);

}  // namespace creek
