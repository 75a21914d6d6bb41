#pragma once

#include <cstdint>

#include "engine/content/description.h"

namespace core {

// The story's objectives, by identifier; `None` marks an objective known only by its asset's name. Saved games keep
// an objective by its number here, so members are only ever added at the end.
VOSTEL_ENUM(ObjectiveEnum, None, Lawyer, Carier, Heir, Savior, Mother, Friend, Brother, Sister, ActivityObjective,
            CuriosityObjective, WillObjective, BeyondObjective, DisciplineObjective, CunningObjective,
            SpiritualityObjective, FirstLoveObjective, FamilyBondsObjective, RiverOfBloodObjective,
            WhiteTreeRevelationObjective, NobleObjective, ClericObjective, BourgeoisObjective, WarlikeObjective,
            JudiciousObjective, TournamentVictoryObjective, AlisLifeObjective, FriendshipObjective,
            NewFaithDefendObjective, OldFaithDefendObjective, BezudelEndObjective, BezudelSafeObjective, FamilyWelfare,
            AnathemaObjective, HolyTribunalObjective, FutureOfAnizottiObjective, OttonTrialObjective,
            PrefectOfMagraObjective, ArrestOfMKObjective, RevoltAgainstEmpireObjective, SofiaGunpowderObjective,
            ArmyObjective, CitySupportObjective, ClergySupportObjective, CommonerSupportObjective,
            DefenderOfTheEmpireObjective, NobleSupportObjective, RebelObjective, TraitorObjective, СпасениеСофьи,
            БогатыйРод, ГлорияИзРодаВостел, ДворянствоМеча, КлеймоПозора, МирВСемье, НаследникРода, НоваяЖизньТоммаса,
            ПриближённыеНаместника, РазорениеСемьи, СемьяРаспалась, СлавныйРод, СмертьМатери, УслугаГерцогу,
            ДоказательстваПротивКассия, ОгоньНовойВеры, ОполчениеНововеров, ПутьВоли, СвержениеКассия,
            СлабостьИнквизиции, СлабостьНовойВеры, Трибунал, ЗащитникНарода, НочьЗмей, ПокровительствоВластей,
            ПриговорОттону, РитуалЛаТари, СудЧестиЗапрещен, СудЧестиНадОттоном, УликиПротивОттона, УрокКрови,
            ЦепиСброшены, ВластьФелиппе, ВольныйГород, ДоходноеДело, ОтрядПростолюдинов, ПорохВРукахСофьи,
            РазгонКворума, СвободныйЧеловек, ТайникСПорохом, ТеррорПоследнейКапли, ИстиннаяСмерть, ПриговорУльриха,
            ВоГлавеВосстания, ТеньВоли, РезняВАнизотти, РазгромЛегиона, РазгромВосстания, ДаЗдравствуетИмперия,
            СемьяПогибла, СемьяСбежала, Мятежник, МятежСдался, СмутноеВремя, ГородУдержан, МирСНаместником,
            ЗащитникИмперии, АнизоттиВОгне, БегствоИзГорода, СемьяВГороде, СемьяСпасена, ПутьБезудельного, Грехопадение,
            РитуалЛаТариИнк)
}  // namespace core
