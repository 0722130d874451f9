// Contract rows of the light, tone, vibration and vibration-assembled operations.

#include "contract/operation_contract.hpp"
#include "halvar_signals.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "mob_enum.h"

#include <vector>

namespace halvar::test::contract {
namespace {

using kestrun::VibraModel;

// Supplies the contract rows for the light, tone, vibration and vibration-assembled operations,
// and signals() gives each row direct access to the signal unit inside the simulated phone. Each
// row calls its _Mob_ wrapper with the session and must produce the log line in callText and the
// answer in answerText. Where a row has a prepare step, it puts the signal unit into a state that
// the call must change. verify then checks both the outside driver's last recorded call and the
// signal unit afterwards. The returned reference points at the live model, so values written
// through it in prepare are the ones the call sees.
kestrun::SignalUnit& signals() { return kestrun::phone().peripherals.signals; }

std::vector<OpRow> signalRows() {
    return {
        {.name = "_Mob_WLightOff",
         .outside = "WLightOff",
         .call = [](int32_t s) { return int64_t{_Mob_WLightOff(s, kFile, kLine)}; },
         .callText = "Mob_WLightOff( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WLightOff() = 0",
         .verify = [] {
             // Each verify checks the arguments as they reached the outside driver, then the model
             // field they should have set; a matching log line alone would not show that the state
             // changed.
             EXPECT_EQ(kestrun::lastCall("WLightOff"), "WLightOff(1)");
             EXPECT_FALSE(signals().lightOn);
         }},
        {.name = "_Mob_WSetLight",
         .outside = "WSetLight",
         .call = [](int32_t s) { return int64_t{_Mob_WSetLight(s, 255, kFile, kLine)}; },
         .callText = "Mob_WSetLight( Handle=1(COM1), Brightness=255 ) Sess=1",
         .answerText = "Mob_WSetLight( ) = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // The brightness 255 must arrive unchanged both in the outside call and in the
             // model's brightness field.
             EXPECT_EQ(kestrun::lastCall("WSetLight"), "WSetLight(1, 255)");
             EXPECT_EQ(signals().brightness, 255u);
         }},
        {.name = "_Mob_WControlLight",
         .outside = "WControlLight",
         .call = [](int32_t s) { return int64_t{_Mob_WControlLight(s, LightSetBrightness, 90, kFile, kLine)}; },
         .callText = "Mob_WControlLight( Handle=1(COM1), eLightControl=4(LightSetBrightness), Brightness=90 ) Sess=1",
         .answerText = "Mob_WControlLight( ) = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // LightSetBrightness reaches the outside driver as 4, the number the call text prints
             // before its name, and the brightness 90 must be stored along with the control kind.
             EXPECT_EQ(kestrun::lastCall("WControlLight"), "WControlLight(1, 4, 90)");
             EXPECT_EQ(signals().lightControl, LightSetBrightness);
             EXPECT_EQ(signals().brightness, 90u);
         }},
        {.name = "_Mob_WPlayTone",
         .outside = "WPlayTone",
         .call = [](int32_t s) {
             // Enum arguments are logged as number and name: MSM_DIAL_TONE as 8, TONFOLGE_1 as 1
             // and Volume2 as 2. The outside call must carry the same numbers.
             return int64_t{_Mob_WPlayTone(s, MSM_DIAL_TONE, TONFOLGE_1, Volume2, kFile, kLine)};
         },
         .callText = "Mob_WPlayTone( Handle=1(COM1), eTonArt=8(MSM_DIAL_TONE), eTonFolge=1(TONFOLGE_1), eVolume=2(Volume2) ) Sess=1",
         .answerText = "Mob_WPlayTone() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WPlayTone"), "WPlayTone(1, 8, 1, 2)");
             // All four tone fields are checked, so a call that forwards the arguments but skips
             // one model field still fails.
             EXPECT_TRUE(signals().tonePlaying);
             EXPECT_EQ(signals().toneKind, MSM_DIAL_TONE);
             EXPECT_EQ(signals().toneSequence, TONFOLGE_1);
             EXPECT_EQ(signals().toneVolume, Volume2);
         }},
        {.name = "_Mob_WPlayTone_OV",
         .outside = "WPlayTone_OV",
         .call = [](int32_t s) { return int64_t{_Mob_WPlayTone_OV(s, 65535, Volume3, kFile, kLine)}; },
         .callText = "Mob_WPlayTone_OV( Handle=1(COM1), wFrequency=65535, eVolume=3(Volume3) ) Sess=1",
         .answerText = "Mob_WPlayTone_OV() = 0",
         .verify = [] {
             // This variant takes a frequency instead of a tone kind, and the row checks only
             // frequency and volume; tonePlaying is left unchecked.
             EXPECT_EQ(kestrun::lastCall("WPlayTone_OV"), "WPlayTone_OV(1, 65535, 3)");
             EXPECT_EQ(signals().toneFrequency, 65535u);
             EXPECT_EQ(signals().toneVolume, Volume3);
         }},
        {.name = "_Mob_WStopTone",
         .outside = "WStopTone",
         .prepare = [] { signals().tonePlaying = true; },
         .call = [](int32_t s) { return int64_t{_Mob_WStopTone(s, kFile, kLine)}; },
         .callText = "Mob_WStopTone( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WStopTone() = 0",
         .verify = [] {
             // prepare set tonePlaying to true, so this check passes only if the stop call
             // actually cleared it, not merely because it started out false.
             EXPECT_EQ(kestrun::lastCall("WStopTone"), "WStopTone(1)");
             EXPECT_FALSE(signals().tonePlaying);
         }},
        {.name = "_Mob_WTestQ73VibraCall",
         .outside = "WTestQ73VibraCall",
         .call = [](int32_t s) { return int64_t{_Mob_WTestQ73VibraCall(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestQ73VibraCall( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestQ73VibraCall() = 0",
         .verify = [] {
             // On is logged and forwarded as 0, as eState=0(On) in the call text shows.
             EXPECT_EQ(kestrun::lastCall("WTestQ73VibraCall"), "WTestQ73VibraCall(1, 0)");
             // vibraOf keeps one state per VibraModel. Each vibra row checks only the slot of its
             // own model, so a call routed to the wrong model fails here.
             EXPECT_EQ(signals().vibraOf(VibraModel::Q73), On);
         }},
        {.name = "_Mob_WTestH73VibraCall",
         .outside = "WTestH73VibraCall",
         .call = [](int32_t s) { return int64_t{_Mob_WTestH73VibraCall(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestH73VibraCall( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestH73VibraCall() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WTestH73VibraCall"), "WTestH73VibraCall(1, 0)");
             EXPECT_EQ(signals().vibraOf(VibraModel::H73), On);
         }},
        {.name = "_Mob_WTestJ73VibraCall",
         .outside = "WTestJ73VibraCall",
         .call = [](int32_t s) { return int64_t{_Mob_WTestJ73VibraCall(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestJ73VibraCall( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestJ73VibraCall() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WTestJ73VibraCall"), "WTestJ73VibraCall(1, 0)");
             EXPECT_EQ(signals().vibraOf(VibraModel::J73), On);
         }},
        {.name = "_Mob_WTestJ73VibraCallPWM",
         .outside = "WTestJ73VibraCallPWM",
         .call = [](int32_t s) { return int64_t{_Mob_WTestJ73VibraCallPWM(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestJ73VibraCallPWM( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestJ73VibraCallPWM() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WTestJ73VibraCallPWM"), "WTestJ73VibraCallPWM(1, 0)");
             // J73PWM is a separate slot from J73, so this row passes only if the PWM call sets
             // its own model and not the plain J73 one.
             EXPECT_EQ(signals().vibraOf(VibraModel::J73PWM), On);
         }},
        {.name = "_Mob_WTestF84VibraCall",
         .outside = "WTestF84VibraCall",
         .call = [](int32_t s) { return int64_t{_Mob_WTestF84VibraCall(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestF84VibraCall( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestF84VibraCall() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WTestF84VibraCall"), "WTestF84VibraCall(1, 0)");
             EXPECT_EQ(signals().vibraOf(VibraModel::F84), On);
         }},
        {.name = "_Mob_WTestB96VibraCall",
         .outside = "WTestB96VibraCall",
         .call = [](int32_t s) { return int64_t{_Mob_WTestB96VibraCall(s, On, kFile, kLine)}; },
         .callText = "Mob_WTestB96VibraCall( Handle=1(COM1), eState=0(On) ) Sess=1",
         .answerText = "Mob_WTestB96VibraCall() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WTestB96VibraCall"), "WTestB96VibraCall(1, 0)");
             EXPECT_EQ(signals().vibraOf(VibraModel::B96), On);
         }},
        {.name = "_Mob_WIsH73VibraAssembled",
         .outside = "WIsH73VibraAssembled",
         .call = [](int32_t s) {
             // assembled starts at 0 so that a failed call shows 0(undefined!), as failedAnswer
             // expects; on success the value is 1, VibraIsAssembled.
             int32_t assembled = 0;
             return int64_t{_Mob_WIsH73VibraAssembled(s, &assembled, kFile, kLine)};
         },
         .callText = "Mob_WIsH73VibraAssembled( Handle=1(COM1), &pIsAssembled ) Sess=1",
         .answerText = "Mob_WIsH73VibraAssembled( *pIsAssembled=1(VibraIsAssembled) ) = 0",
         .failedAnswer = "Mob_WIsH73VibraAssembled( *pIsAssembled=0(undefined!) ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WReadH73NIsVibraAssembledFromZinlet",
         .outside = "WReadH73NIsVibraAssembledFromZinlet",
         .prepare = [] { signals().h73nZinletAssembled = VibraIsNotAssembled; },
         .call = [](int32_t s) {
             // prepare set the Zinlet value to VibraIsNotAssembled, so the expected
             // 2(VibraIsNotAssembled) can only come from the model, not from the 0 this variable
             // starts with.
             int32_t assembled = 0;
             return int64_t{_Mob_WReadH73NIsVibraAssembledFromZinlet(s, &assembled, kFile, kLine)};
         },
         .callText = "Mob_WReadH73NIsVibraAssembledFromZinlet( Handle=1(COM1), &pIsAssembled ) Sess=1",
         .answerText = "Mob_WReadH73NIsVibraAssembledFromZinlet( *pIsAssembled=2(VibraIsNotAssembled) ) = 0",
         .failedAnswer = "Mob_WReadH73NIsVibraAssembledFromZinlet( *pIsAssembled=0(undefined!) ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WWriteH73NIsVibraAssembledToZinlet",
         .outside = "WWriteH73NIsVibraAssembledToZinlet",
         .call = [](int32_t s) {
             // Writes VibraIsAssembled, logged as 1, which verify then expects both in the outside
             // call and in the model's Zinlet field.
             return int64_t{_Mob_WWriteH73NIsVibraAssembledToZinlet(s, VibraIsAssembled, kFile, kLine)};
         },
         .callText = "Mob_WWriteH73NIsVibraAssembledToZinlet( Handle=1(COM1), IsAssembled=1(VibraIsAssembled) ) Sess=1",
         .answerText = "Mob_WWriteH73NIsVibraAssembledToZinlet( ) = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteH73NIsVibraAssembledToZinlet"), "WWriteH73NIsVibraAssembledToZinlet(1, 1)");
             EXPECT_EQ(signals().h73nZinletAssembled, VibraIsAssembled);
         }},
    };
}

}  // namespace

// The whole list is registered as one group named Signals.
HALVAR_CONTRACT_ROWS(Signals, signalRows());

}  // namespace halvar::test::contract
