/*
 * Lets headers name the record classes in pointers and references without including their
 * definitions; code that uses a record's members still has to include that record's own header.
 */
#pragma once

// Forward declarations of every master-data record class.

namespace quendrast {

class AreaData;
class ArticleData;
class AwardData;
class BaseData;
class Character;
class ChipModel;
class EventData;
class GenruData;
class HikitsugiData;
class ItemData;
class JobData;
class MapData;
class PublicityData;
class RankupData;
class RecruitData;
class RokehanData;
class SCommandData;
class SetData;
class SkillData;
class ThemeData;
class TrainingData;
class VisitAnimeData;
class YoubouData;
class YuudouData;
class ZimusyoData;
class ZissekiData;

}  // namespace quendrast
