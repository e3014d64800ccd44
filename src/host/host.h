#pragma once

namespace morvo::host {

class Audio;
class Clock;
class Database;
class Digest;
class Engine;
class Files;
class Fonts;
class GraphicsDevice;
class ImageCodec;
class Input;
class Plugin;
class Preferences;
class RegexEngine;
class Screen;
class Settings;
class System;
class Web;

// Everything that the engine and the device offer. Include a service's own header to use it.
class Host {
public:
    virtual ~Host() = default;

    virtual Audio& GetAudio() = 0;
    virtual Clock& GetClock() = 0;
    virtual Database& GetDatabase() = 0;
    virtual Digest& GetDigest() = 0;
    virtual Engine& GetEngine() = 0;
    virtual Files& GetFiles() = 0;
    virtual Fonts& GetFonts() = 0;
    virtual GraphicsDevice& GetGraphics() = 0;
    virtual ImageCodec& GetImageCodec() = 0;
    virtual Input& GetInput() = 0;
    virtual Plugin& GetPlugin() = 0;
    virtual Preferences& GetPreferences() = 0;
    virtual RegexEngine& GetRegex() = 0;
    virtual Screen& GetScreen() = 0;
    virtual Settings& GetSettings() = 0;
    virtual System& GetSystem() = 0;
    virtual Web& GetWeb() = 0;
};

// The host is installed before anything else runs, and taken away (with null) after everything has ended.
void Install(Host* host);
bool IsInstalled();
Host& Get();
// How many hosts have been installed so far; what was looked up in one host belongs to its number.
int GetInstallCount();

}  // namespace morvo::host
