/*
 * Builds the game context, starts it and takes it down. Construction measures the screen, picks
 * the art scale and creates the services, then links the save files to the heads-up display and
 * the director through callbacks. start() comes next: it loads the saved state before volumes and
 * language are read from it, then stages the layers and asks for the first scene. The destructor
 * withdraws what was hooked into the engine, which may live on.
 */
#include "shell/game.h"

#include <algorithm>

#include "shell/scene.h"

namespace creek {

namespace {

ScaleChoice scaleOf(const platform::Engine& engine) {
    const auto& size = engine.deviceSize;
    const auto& insets = engine.system.insets;
    // A 1920 x 1080 screen with side insets of 40 passes 1920 / 480 = 4 and 1920 - 80 = 1840.
    return chooseScale(std::max(size.width, size.height) / 480.0, size.width - (insets.left + insets.right));
}

platform::Ptr<platform::ImageSheet> newIconSheet(platform::Engine& engine, const std::string& scaleFactor,
                                                 const IconSheetData& data) {
    auto sheet = engine.display.newImageSheet(iconSheetFile(scaleFactor), data.frameWidth, data.frameHeight,
                                              data.numFrames);
    sheet->columns = data.columns;
    return sheet;
}

}  // namespace

// Members initialise in the header's declaration order: the scale must precede the icon sheet, and
// yShift its default before the director's constructor overwrites it.
Game::Game(platform::Engine& engine, std::string appStore)
    : engine(engine),
      deviceWidth(engine.deviceSize.width),
      deviceHeight(engine.deviceSize.height),
      leftInset(engine.system.insets.left),
      topInset(engine.system.insets.top),
      rightInset(engine.system.insets.right),
      bottomInset(engine.system.insets.bottom),
      scaleFactorRatio(std::max(deviceWidth, deviceHeight) / 480.0),
      scaleFactor(scaleOf(engine).scaleFactor),
      retinaMultiplier(scaleOf(engine).retinaMultiplier),
      myAppStore(std::move(appStore)),
      inv_sheetData(iconSheetData(scaleFactor, retinaMultiplier)),
      inv_sheet(newIconSheet(engine, scaleFactor, inv_sheetData)),
      inv_sequenceData{{.name = "normal", .start = 1, .count = inv_sheetData.numFrames, .frames = {}}},
      movieclip(engine),
      saveFiles(*this, engine.system.documentsDir),
      sound(engine, *this),
      director(*this),
      hud(*this) {
    if (isDesktop()) engine.system.hideCursor();
    sound.open();
    // saveFiles is built before the director and hud, so it reaches them through callbacks, set
    // here before start() loads anything.
    saveFiles.decrementHint = [this] { hud.decrementHint(); };
    saveFiles.setInventoryItems = [this] { hud.setInventoryItems(); };
    saveFiles.isKnownScene = [this](const std::string& name) { return director.isKnownScene(name); };
    saveFiles.log = [&system = engine.system](const std::string& line) { system.log(line); };
    // A frame's handlers, taken together, are one moment of play: their saves are written as one.
    engine.afterHandlers = [this] { saveFiles.commit(); };
}

Game::~Game() {
    // Expires the weak pointers in guarded() callbacks, so a timer firing later skips its body.
    alive_.reset();
    engine.afterHandlers = nullptr;
    if (cursorListener_) engine.input.removeMouseListener(cursorListener_);
    // The cursor is null unless a desktop start() made it, hence the null check.
    for (const platform::Ptr<platform::DisplayObject>& layer :
         {platform::Ptr<platform::DisplayObject>(cursor),
          platform::Ptr<platform::DisplayObject>(hud.localGroup),
          platform::Ptr<platform::DisplayObject>(director.directorView)})
        if (layer && layer->parent()) layer->removeSelf();
}

void Game::start(const std::string& language) {
    setDefaults();
    saveFiles.loadAll(language.empty() ? engine.system.preferredLanguage : language);
    // A requested language wins over the saved one; an empty request keeps what was loaded.
    if (!language.empty() && userSettings[languageCode].text() != language) saveFiles.changeLanguage(language);
    followLanguage();

    auto& audio = engine.audio;
    audio.setVolume(Sound::musicChannel, static_cast<float>(userSettings[musicVolume].number()));
    for (int channel = Sound::firstEffectChannel; channel <= platform::Audio::channelCount; ++channel)
        audio.setVolume(channel, static_cast<float>(userSettings[soundVolume].number()));

    engine.stage->insert(director.directorView);
    engine.stage->insert(hud.localGroup);
    hud.changeHUDfromGameToMenu();
    // With no effect named, the swap comes on a later frame and busy stays raised until then.
    // "hqg" is not a resume scene, so the saved one survives.
    director.changeScene("hqg");
    saveFiles.commit();  // what the loads wrote afresh

    if (isDesktop()) {
        // Drawn over everything, following the pointer; it has no touch listener, so taps reach what is under
        // it.
        cursor = engine.display.newImage(engine.stage.get(), "images/cursorosx.png");
        // Without its art the stand-in stays pointer-sized, so it hides nothing the player is aiming at.
        if (cursor->missing) cursor->width = cursor->height = 16 * retinaMultiplier;
        cursor->x = deviceWidth / 2;
        cursor->y = deviceHeight - 100;
        cursorListener_ = engine.input.addMouseListener([this](float x, float y) {
            engine.system.hideCursor();
            cursor->x = x;
            cursor->y = y;
        });
    }
}

void Game::changeLanguage(const std::string& code) {
    saveFiles.changeLanguage(code);
    followLanguage();
}

// Reads the code back from the settings, so a refused language change leaves the font matching the
// language in force.
void Game::followLanguage() {
    const std::string code = userSettings[languageCode].text();
    myFont = fontForLanguage(code);
    engine.display.metrics().setLanguage(code);
}

}  // namespace creek
