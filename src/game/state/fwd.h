// The classes that AppData links to without needing to know them.
#pragma once

namespace morvo {

class FormBase;
class Graphics;
class Image;
class InputStream;
class OutputStream;
class ResourceManager;
class Seb;
class TextFormat;
class TextLayout;

}  // namespace morvo

namespace quendrast {

class AppData;
class Bangumi;
class BootForm;
class Building;
class ChartScenario;
class DelayEvent;
class GameForm;
class Human;
class Map;
class MapChip;
class Scene;
class SubForm;
class TextHistory;
class TitleForm;
class TrendWord;
struct RouteNode;

}  // namespace quendrast
