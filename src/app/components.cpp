/*
 * Makes the program's component types known to the engine's type registry, and gives a world the
 * operations that its flows can use. The two functions differ in reach: types are registered
 * through static calls that take no world, while the operations go to the object that belongs to
 * the world passed in. The content check calls the first one before it installs the Lua reader or
 * mounts a folder, so the types are known by the time content is read. Registration names each
 * type as a template argument, which is why the headers of so many modules are gathered here.
 */
#include "app/components.h"

#include "app/startup/content_loader.h"
#include "app/startup/game_preparation_script.h"
#include "app/startup/scene_loader.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "core/managers/sound_manager.h"
#include "core/story/final_fates.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "core/story/scene_conditions.h"
#include "core/story/story_operations.h"
#include "core/ui/ui_manager.h"
#include "devtools/authoring_aids.h"
#include "devtools/debug_overlay.h"
#include "devtools/dev_window.h"
#include "devtools/develop_console.h"
#include "engine/animation/animator.h"
#include "engine/animation/page_curl_book.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/world/flow.h"
#include "engine/world/object_builder.h"
#include "input/builders.h"
#include "input/context_keeper.h"
#include "input/control_items.h"
#include "input/cursor_selection.h"
#include "input/gamepad_disconnected.h"
#include "input/input_modes.h"
#include "input/tirel_input_manager.h"
#include "narrative/answers/consequence_scene_controller.h"
#include "narrative/answers/holders.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/picture_overlay.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/answers/text_color_swapper.h"
#include "narrative/consequences/character_page.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/consequences/rows.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/state/scene_event_steps.h"
#include "narrative/state/scene_state_machine.h"
#include "narrative/text/generated_texts.h"
#include "narrative/text/markers.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_controller.h"
#include "narrative/text/title_pages.h"
#include "platform/ads_manager.h"
#include "platform/platform_managers.h"
#include "platform/pquorv.h"
#include "platform/pquorv_behaviour.h"
#include "platform/pquorv_main_menu.h"
#include "platform/pquorv_service.h"
#include "save/choice_log.h"
#include "save/save_load_manager.h"
#include "ui/holders.h"
#include "ui/hud.h"
#include "ui/hud_window.h"
#include "ui/labels.h"
#include "ui/layout_widgets.h"
#include "ui/notifications.h"
#include "ui/page_effect.h"
#include "ui/popups/confirmation_popups.h"
#include "ui/popups/popup_triggers.h"
#include "ui/tooltip_views.h"
#include "windows/books/chapter_books.h"
#include "windows/hud_windows/character_window.h"
#include "windows/hud_windows/destiny_window.h"
#include "windows/hud_windows/family_window.h"
#include "windows/hud_windows/person_page.h"
#include "windows/hud_windows/relations_window.h"
#include "windows/hud_windows/world_windows.h"
#include "windows/loading/game_loading_screen_behaviour.h"
#include "windows/menus/framing_screens.h"
#include "windows/menus/infinity_scroll_bar.h"
#include "windows/menus/load_window.h"
#include "windows/menus/main_menu_controller.h"
#include "windows/menus/name_request_window.h"
#include "windows/menus/settings_window.h"
#include "windows/popups/case_of_year.h"
#include "windows/popups/event_popup.h"
#include "windows/popups/finals_remind_popup.h"
#include "windows/popups/holders.h"
#include "windows/popups/information_popup.h"
#include "windows/popups/insurrection_side_popup.h"
#include "windows/popups/interlude_popup.h"
#include "windows/popups/objective_popup.h"
#include "windows/popups/parameters_conversion_panel.h"
#include "windows/popups/trigger_scene_popup.h"
#include "windows/restart/load_chapter_item_behavior.h"
#include "windows/restart/load_previous_chapter_confirm_popup.h"
#include "windows/timelines/timelines.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/condition_tooltip.h"
#include "windows/tooltips/consequence_tooltip.h"
#include "windows/tooltips/holders.h"
#include "windows/tooltips/objective_tooltip.h"
#include "windows/tooltips/pointer_sfx.h"
#include "windows/tooltips/tooltip_event_handler.h"
#include "windows/tooltips/tooltip_sections.h"
#include "windows/year_popups/year_popups.h"

namespace app {

// Each line hands over a type and nothing else, and no line uses a result of another. A new
// component needs its header above and a line in the group it belongs to. Nothing is caught here:
// an exception from one line skips the lines after it and goes to the caller, which in the content
// check means the message that the content cannot be checked and a failure status.
void RegisterComponents() {
  using engine::ComponentTypes;
  // The engine's own building blocks come first, the types of the game after them. The short name
  // ComponentTypes holds only inside this function, so it does not spread through the app
  // namespace.
  ComponentTypes::Register<engine::RectTransform>();
  ComponentTypes::Register<engine::Canvas>();
  ComponentTypes::Register<engine::CanvasGroup>();
  ComponentTypes::Register<engine::RectMask>();
  ComponentTypes::Register<engine::Image>();
  ComponentTypes::Register<engine::AudioSource>();
  ComponentTypes::Register<engine::VideoPlayer>();
  // This line makes the type known but passes it no operations. Those are added separately for
  // each world by ExposeFlowOperations at the end.
  ComponentTypes::Register<engine::FlowScript>();
  ComponentTypes::Register<engine::Animator>();
  ComponentTypes::Register<engine::PageCurlBook>();
  ComponentTypes::Register<engine::Label>();
  ComponentTypes::Register<engine::Selectable>();
  ComponentTypes::Register<engine::Button>();
  // A template call covers exactly the type it names, not its relatives, so a toggle and its group
  // each need a line. The same goes for the layout groups below and for a component derived from
  // one that is registered already.
  ComponentTypes::Register<engine::Toggle>();
  ComponentTypes::Register<engine::ToggleGroup>();
  ComponentTypes::Register<engine::Slider>();
  ComponentTypes::Register<engine::Scrollbar>();
  ComponentTypes::Register<engine::ScrollView>();
  ComponentTypes::Register<engine::Dropdown>();
  ComponentTypes::Register<engine::TextField>();
  ComponentTypes::Register<engine::HorizontalLayoutGroup>();
  ComponentTypes::Register<engine::VerticalLayoutGroup>();
  ComponentTypes::Register<engine::GridLayoutGroup>();
  ComponentTypes::Register<engine::ContentSizeFitter>();
  ComponentTypes::Register<engine::LayoutElement>();

  // The road from the first frame to the main menu.
  ComponentTypes::Register<ContentLoader>();
  ComponentTypes::Register<GamePreparationScript>();
  ComponentTypes::Register<SceneLoader>();
  // Not the same type as narrative::IncreaseYear or windows::YearIncrementPopupController, which
  // have their own lines in later groups. A change to how a year passes may concern all three.
  ComponentTypes::Register<YearIncrementer>();

  // The managers and the window manager.
  ComponentTypes::Register<core::GameManager>();
  ComponentTypes::Register<core::FlowMachineBehavior>();
  ComponentTypes::Register<core::StartGame>();
  ComponentTypes::Register<core::LoadProgressBarBehaviour>();
  ComponentTypes::Register<core::SoundManager>();
  // This type and the next differ in name only by the ending, but they are two types, and neither
  // line stands in for the other.
  ComponentTypes::Register<core::ChangeMusicSource>();
  ComponentTypes::Register<core::ChangeMusicSourceWithoutStateMachine>();
  ComponentTypes::Register<core::SceneLogger>();
  ComponentTypes::Register<core::MusicLoader>();
  ComponentTypes::Register<core::RoutineRunner>();
  ComponentTypes::Register<core::UIManager>();

  // The saves.
  ComponentTypes::Register<save::SaveLoadManager>();
  ComponentTypes::Register<save::ChoiceLoggingSystem>();

  // The platform's services: the SDK's facade, its start-up and account service, the profile button, the SDK's demo
  // panel, and the framework's platform layer.
  ComponentTypes::Register<platform::PQuorv>();
  ComponentTypes::Register<platform::PQuorvBoot>();
  ComponentTypes::Register<platform::PQuorvService>();
  ComponentTypes::Register<platform::PQuorvMainMenu>();
  ComponentTypes::Register<platform::PQuorvBehaviour>();
  ComponentTypes::Register<platform::TirelPlatformManager>();
  ComponentTypes::Register<platform::Achievements>();
  ComponentTypes::Register<platform::AchievementsBlocker>();
  ComponentTypes::Register<platform::XboxAccountPickerHelper>();
  ComponentTypes::Register<platform::AdsManager>();

  // Popups that ask one question, and the triggers that scene content places to show popups.
  ComponentTypes::Register<ui::ConfirmationPopupController>();
  ComponentTypes::Register<ui::RestartOrContinuePopupController>();
  ComponentTypes::Register<ui::ExitConfirmationPopupController>();
  ComponentTypes::Register<ui::NewGameConfirmController>();
  ComponentTypes::Register<ui::PopupShowerOnEnable>();
  // ShowPopupEvent and ShowPopupEventHandler are separate components, and both differ from
  // narrative::PopupEvent, which is registered with the steps of a scene.
  ComponentTypes::Register<ui::ShowPopupEvent>();
  ComponentTypes::Register<ui::ShowPopupEventHandler>();
  // The case of the year is spread over three groups: this invoker, the three windows types among
  // the story's popups, and ui::CaseOfYearPanelType among the interface's pieces. Look at all of
  // them before renaming or removing one.
  ComponentTypes::Register<ui::CaseOfYearPopupInvoker>();
  ComponentTypes::Register<ui::ShowInformationPopup>();

  // The loading screen, its dissolve, and restarting a chapter from it.
  ComponentTypes::Register<windows::GameLoadingScreenBehaviour>();
  ComponentTypes::Register<windows::SceneTransitionDissolve>();
  ComponentTypes::Register<windows::LoadChapterItemBehavior>();
  ComponentTypes::Register<windows::LoadPreviousChapterConfirmPopup>();

  // The story's popups: information, trigger scene, interlude and its conversion, game events, the finals, the
  // insurrection's side and the case of the year.
  ComponentTypes::Register<windows::InformationPopupComponent>();
  ComponentTypes::Register<windows::ObjectivePopupComponent>();
  ComponentTypes::Register<windows::TriggerScenePopupController>();
  ComponentTypes::Register<windows::InterludePopupController>();
  ComponentTypes::Register<windows::ParametersConvertationPanelComponent>();
  ComponentTypes::Register<windows::EventPopupController>();
  ComponentTypes::Register<windows::GameFinalsRemindPopupController>();
  ComponentTypes::Register<windows::GameOverGameRestartController>();
  ComponentTypes::Register<windows::PopupActionChecker>();
  // The popup itself; the scene step named for it, narrative::InsurrectionSidePopupEvent, is a
  // type of its own in the group of scene steps.
  ComponentTypes::Register<windows::InsurrectionSidePopupController>();
  ComponentTypes::Register<windows::CaseForYearWindow>();
  ComponentTypes::Register<windows::CaseForYearEnabler>();
  ComponentTypes::Register<windows::CaseOfYearPopupController>();

  // The hero's state and the story's rules.
  ComponentTypes::Register<core::ParametersManager>();
  ComponentTypes::Register<core::CharacterParametersSerializeHelper>();
  ComponentTypes::Register<core::UnlockCharacter>();
  ComponentTypes::Register<core::CharacterDescriptionSetter>();
  ComponentTypes::Register<core::KeyChapterParametersController>();
  // The changer and the on-enable changer are registered apart from the controller above them. The
  // defaults for key chapter parameters are a record under assets/defaults and are not a
  // component.
  ComponentTypes::Register<core::KeyChapterParametersChanger>();
  ComponentTypes::Register<core::KeyChapterParametersOnEnableChanger>();
  ComponentTypes::Register<core::ObjectiveInitializer>();
  ComponentTypes::Register<core::SceneConditionsCollector>();
  ComponentTypes::Register<core::FinalsScenesConditionsHelper>();

  // The interface's own pieces: tooltip sources and simple views, the HUD, widgets, labels and holders.
  ComponentTypes::Register<ui::HoverNotification>();
  ComponentTypes::Register<ui::Notification>();
  ComponentTypes::Register<ui::Registration>();
  ComponentTypes::Register<ui::SimpleTooltip>();
  ComponentTypes::Register<ui::MainMenuTooltipController>();
  ComponentTypes::Register<ui::TooltipWithTitleComponent>();
  ComponentTypes::Register<ui::TooltipWithTitleBehavior>();
  ComponentTypes::Register<ui::TooltipKeyHolder>();
  ComponentTypes::Register<ui::HudController>();
  ComponentTypes::Register<ui::HudButtonBehavior>();
  ComponentTypes::Register<ui::NoInteractableButtonBehaviour>();
  ComponentTypes::Register<ui::WorkButtonChanger>();
  ComponentTypes::Register<ui::PageEffectController>();
  ComponentTypes::Register<ui::PageEffectorAnimator>();
  ComponentTypes::Register<ui::LayoutRecalculator>();
  ComponentTypes::Register<ui::AutoscaleSizeUI>();
  ComponentTypes::Register<ui::SizeRepeater>();
  ComponentTypes::Register<ui::SliderSwitcher>();
  ComponentTypes::Register<ui::ObjectiveContainerBehaviour>();
  ComponentTypes::Register<ui::PanelHideAnimator>();
  // Rotate and Rotation are two different types; removing one as a duplicate would leave it
  // unregistered.
  ComponentTypes::Register<ui::Rotate>();
  ComponentTypes::Register<ui::Rotation>();
  ComponentTypes::Register<ui::SpriteOutline>();
  ComponentTypes::Register<ui::GameTag>();
  ComponentTypes::Register<ui::DestroyGameObject>();
  ComponentTypes::Register<ui::RelationPopup>();
  ComponentTypes::Register<ui::InvisibleBGCtrl>();
  ComponentTypes::Register<ui::TextLabelLocalization>();
  ComponentTypes::Register<ui::MapItemTranslation>();
  ComponentTypes::Register<ui::CustomMainMenuButton>();
  ComponentTypes::Register<ui::PageControlButtonAnimator>();
  ComponentTypes::Register<ui::CursorSwapper>();
  ComponentTypes::Register<ui::NextButtonClick>();
  ComponentTypes::Register<ui::NameLengthTooltipController>();
  ComponentTypes::Register<ui::UserAgreement>();
  // ConditionComponent and Conditions, further down in this group, are distinct, and so is
  // windows::ConditionTooltipComponent among the tooltips.
  ComponentTypes::Register<ui::ConditionComponent>();
  ComponentTypes::Register<ui::ConsequenceCategoryComponent>();
  ComponentTypes::Register<ui::ParameterSliderComponent>();
  ComponentTypes::Register<ui::HeirParameterComponent>();
  ComponentTypes::Register<ui::CaseOfYearPanelType>();
  ComponentTypes::Register<ui::ActionButton>();
  // This belongs to the interface; the platform side, platform::Achievements and its blocker, is
  // registered with the platform's services.
  ComponentTypes::Register<ui::GetAchievement>();
  ComponentTypes::Register<ui::CustomButton>();
  ComponentTypes::Register<ui::Conditions>();
  ComponentTypes::Register<ui::ModulePictureComponent>();
  ComponentTypes::Register<ui::StartButton>();
  ComponentTypes::Register<ui::ScreenResolutionAdapter>();

  // A story scene's states, its steps, its answers and its pages.
  ComponentTypes::Register<narrative::SceneStateMachine>();
  ComponentTypes::Register<narrative::SaveGameEvent>();
  ComponentTypes::Register<narrative::ChangeDescriptionEvent>();
  ComponentTypes::Register<narrative::ChangeNameEvent>();
  ComponentTypes::Register<narrative::ChangeSceneAudioClipEvent>();
  ComponentTypes::Register<narrative::LockTriggersEvent>();
  ComponentTypes::Register<narrative::ChangePortretEvent>();
  ComponentTypes::Register<narrative::PopupEvent>();
  ComponentTypes::Register<narrative::CheckYearEvent>();
  ComponentTypes::Register<narrative::CheckInsurrectionDayStageEvent>();
  ComponentTypes::Register<narrative::InsurrectionSidePopupEvent>();
  ComponentTypes::Register<narrative::IncreaseYear>();
  ComponentTypes::Register<narrative::IncreaceTurn>();
  ComponentTypes::Register<narrative::ParameterButtonChanger>();
  ComponentTypes::Register<narrative::ButtonSelected>();
  // The general preprocessor and the one for protecting the home are registered one by one, so a
  // further preprocessor needs a line of its own as well.
  ComponentTypes::Register<narrative::ParameterButtonPreprocessor>();
  ComponentTypes::Register<narrative::ProtectHomeParamterPreprocessor>();
  ComponentTypes::Register<narrative::ConditionSpriteSwapper>();
  ComponentTypes::Register<narrative::TextColorSwapper>();
  ComponentTypes::Register<narrative::SceneController>();
  ComponentTypes::Register<narrative::CharacterStatusesHandler>();
  ComponentTypes::Register<narrative::ConfirmPopupController>();
  ComponentTypes::Register<narrative::TurnPageConsequence>();
  ComponentTypes::Register<narrative::SceneTransitionEnabler>();
  ComponentTypes::Register<narrative::VariativeFinalController>();
  ComponentTypes::Register<narrative::WindowAnswerSelection>();
  ComponentTypes::Register<narrative::SceneAnimationController>();
  ComponentTypes::Register<narrative::ButtonsPanelFadeAnimator>();
  ComponentTypes::Register<narrative::ButtonsPanelFadeOutAnimator>();
  ComponentTypes::Register<narrative::EndAnimationHelper>();
  ComponentTypes::Register<narrative::ButtonsOverlayBehaviour>();
  ComponentTypes::Register<narrative::MainWindowsBookAnimationController>();
  ComponentTypes::Register<narrative::ConsequenceSceneController>();
  ComponentTypes::Register<narrative::StreamVideo>();
  ComponentTypes::Register<narrative::TextBlockEventsHandler>();

  // Keyboard and gamepad navigation.
  ComponentTypes::Register<input::TirelInputManager>();
  ComponentTypes::Register<input::TirelControlItem>();
  ComponentTypes::Register<input::TirelGenericControlItem>();
  ComponentTypes::Register<input::TirelHotkeyItem>();
  ComponentTypes::Register<input::TirelScrollRectItem>();
  ComponentTypes::Register<input::TirelButtonIcon>();
  ComponentTypes::Register<input::TirelButtonIconPressed>();
  ComponentTypes::Register<input::TirelControlItemsBuilder>();
  ComponentTypes::Register<input::SliderBuilder>();
  // Registered without a platform condition, like the Xbox types below.
  ComponentTypes::Register<input::NintendoSwitchLayoutHelper>();
  ComponentTypes::Register<input::ContextActivator>();
  ComponentTypes::Register<input::DynamicContextBehaviour>();
  ComponentTypes::Register<input::InputModeSetup>();
  ComponentTypes::Register<input::InputSystemKeeper>();
  ComponentTypes::Register<input::PointerBehaviour>();
  ComponentTypes::Register<input::VirtualKeyboard>();
  ComponentTypes::Register<input::LimitInput>();
  // This line and the next register two types with the same short name, told apart only by the
  // inner xbox namespace. Dropping that qualifier would still compile, but it would register the
  // first type twice and leave the second out.
  ComponentTypes::Register<input::XboxGamepadDisconnected>();
  ComponentTypes::Register<input::xbox::XboxGamepadDisconnected>();
  ComponentTypes::Register<input::CursorPosition>();
  ComponentTypes::Register<input::CursorSelectionHelper>();

  // The story scene's text: its records in the scene files, its paged text and its title pages.
  narrative::ScenesDatabase::RegisterRecordConstructors();
  ComponentTypes::Register<narrative::TextController>();
  ComponentTypes::Register<narrative::ProvincesTextGenerator>();
  ComponentTypes::Register<narrative::SimpleTextController>();
  ComponentTypes::Register<narrative::TextManagerSettings>();
  ComponentTypes::Register<narrative::TextAnim>();
  // The narrative module's own Settings, not the settings screen, which is
  // windows::SettingsWindow. Because the bare name is so general, the qualifier is what keeps the
  // meaning clear.
  ComponentTypes::Register<narrative::Settings>();
  ComponentTypes::Register<narrative::StartPictureHelper>();
  ComponentTypes::Register<narrative::KeyParser>();
  ComponentTypes::Register<narrative::SceneKeyInjector>();
  ComponentTypes::Register<narrative::SetConsequenceTitle>();

  // The consequence pages of a story scene: the two screens, their rows and character pages.
  ComponentTypes::Register<narrative::SceneConsequenceGenerator>();
  ComponentTypes::Register<narrative::UniversalParametersGenerator>();
  ComponentTypes::Register<narrative::NPS_PanelComponent>();
  ComponentTypes::Register<narrative::SceneConsequencePictureBehaviour>();
  ComponentTypes::Register<narrative::ConsequenceNextButton>();
  ComponentTypes::Register<narrative::ConsequenceScript>();
  ComponentTypes::Register<narrative::ParameterComponent>();
  ComponentTypes::Register<narrative::ParameterGetSet>();
  ComponentTypes::Register<narrative::RelationComponent>();
  ComponentTypes::Register<narrative::StatusComponent>();
  // The rows without a progress bar or slider are types of their own beside ParameterComponent,
  // RelationComponent and StatusComponent. A new kind of row needs its own line even if it only
  // leaves something out of an existing one.
  ComponentTypes::Register<narrative::ParameterWithoutProgressComponent>();
  ComponentTypes::Register<narrative::RelationWithoutSlider>();
  ComponentTypes::Register<narrative::StatusWithoutSlider>();
  // The title screens: the menu, a new game's name, the saves, the settings and pause, and the framing screens.
  ComponentTypes::Register<windows::MainMenuController>();
  ComponentTypes::Register<windows::NameRequestWindow>();
  ComponentTypes::Register<windows::LoadWindow>();
  ComponentTypes::Register<windows::SaveSlot>();
  ComponentTypes::Register<windows::DeletePopupConfirmation>();
  ComponentTypes::Register<windows::SaveGame>();
  ComponentTypes::Register<windows::LoadSlot>();
  // The scroll bar comes as three types, the bar, its controller and its item; each has to be
  // registered, since naming one does not bring in the others.
  ComponentTypes::Register<windows::InfinityScrollBar>();
  ComponentTypes::Register<windows::InfinityScrollBar_Controller>();
  ComponentTypes::Register<windows::InfinityScrollBar_Item>();
  ComponentTypes::Register<windows::SettingsWindow>();
  ComponentTypes::Register<windows::WindowPause>();
  ComponentTypes::Register<windows::Disclaimer>();
  ComponentTypes::Register<windows::IntroSceneController>();
  ComponentTypes::Register<windows::WindowLiveTimelineController>();
  ComponentTypes::Register<windows::WindowCreditsController>();
  ComponentTypes::Register<windows::CreditsBlockComponent>();
  // A different type from SceneLoader, which is registered with the start-up types.
  ComponentTypes::Register<windows::MainSceneLoader>();
  ComponentTypes::Register<windows::GameOverWindow>();
  // The chapter books, their timelines, and the popups of a year or a part of the day passing.
  ComponentTypes::Register<windows::ChapterStartWindowController>();
  ComponentTypes::Register<windows::ChapterFinalWindowController>();
  ComponentTypes::Register<windows::ScrollRectFix>();
  ComponentTypes::Register<windows::TimelineComponent>();
  ComponentTypes::Register<windows::TimelineYearComponent>();
  ComponentTypes::Register<windows::TimelineController>();
  ComponentTypes::Register<windows::InterludeTimelineController>();
  ComponentTypes::Register<windows::Destiny_Timeline>();
  ComponentTypes::Register<windows::UnlockedItemBehaviour>();
  // The popup and the digit item are both registered here, while the scene step that raises the
  // year, narrative::IncreaseYear, is with the steps.
  ComponentTypes::Register<windows::YearIncrementPopupController>();
  ComponentTypes::Register<windows::YearDigitItem>();
  ComponentTypes::Register<windows::DayTimePopupController>();
  // Its counterpart among the scene steps is narrative::CheckInsurrectionDayStageEvent; the two
  // are registered separately.
  ComponentTypes::Register<windows::InsurrectionDayStageChanger>();

  // The developers' tools: the developer window and its console with their rows, the overlay, and the authors' aids.
  ComponentTypes::Register<devtools::DevWindow>();
  ComponentTypes::Register<devtools::DebugOverlay>();
  ComponentTypes::Register<devtools::DevelopConsoleBehaviour>();
  ComponentTypes::Register<devtools::DevParameterItemBehaviour>();
  ComponentTypes::Register<devtools::DevRelationItemBehaviour>();
  ComponentTypes::Register<devtools::DevStatusItemBehaviour>();
  ComponentTypes::Register<devtools::DevObjectivesItemBehaviour>();
  ComponentTypes::Register<devtools::DevKeyParameterItemBehaviour>();
  ComponentTypes::Register<devtools::DialogSystem>();
  ComponentTypes::Register<devtools::ObjectiveUnlocker>();
  ComponentTypes::Register<devtools::DevelopParameterChanger>();

  // ---- Tooltips: the one handler, the views and their rows, character cards and pointer sounds
  ComponentTypes::Register<windows::TooltipEventHandler>();
  ComponentTypes::Register<windows::ConsequenceComponent>();
  ComponentTypes::Register<windows::ConditionTooltipComponent>();
  ComponentTypes::Register<windows::ShowCondition>();
  ComponentTypes::Register<windows::BigConsequenceTooltipComponent>();
  ComponentTypes::Register<windows::ConsequenceTooltipDescriptionComponent>();
  ComponentTypes::Register<windows::ConsequenceTooltipRow>();
  ComponentTypes::Register<windows::ConsequenceTooltip>();
  ComponentTypes::Register<windows::AutoAdjustSize>();
  ComponentTypes::Register<windows::ObjectiveConditionComponent>();
  ComponentTypes::Register<windows::ObjectiveTooltipComponent>();
  ComponentTypes::Register<windows::RelationTooltipComponent>();
  ComponentTypes::Register<windows::ScaleComponent>();
  ComponentTypes::Register<windows::ParameterValueTooltipComponent>();
  ComponentTypes::Register<windows::RelationCharacterComponent>();
  ComponentTypes::Register<windows::CharacterIdentification>();
  ComponentTypes::Register<windows::StatusRelationGetSet>();
  // The plain sound player and its _Any and _Toggle forms are three separate types, and the
  // underscore is part of the name. SliderSfxPlayer is the fourth sound type of this group.
  ComponentTypes::Register<windows::PointerSfxPlayer>();
  ComponentTypes::Register<windows::PointerSfxPlayer_Any>();
  ComponentTypes::Register<windows::PointerSfxPlayer_Toggle>();
  ComponentTypes::Register<windows::SliderSfxPlayer>();

  // ---- The HUD windows of the hero and the people: the close control, the character window, the family and
  // relations windows with the person page they share, and the cards' companions
  ComponentTypes::Register<ui::HudWindowClose>();
  ComponentTypes::Register<windows::CharacterWindowManager>();
  ComponentTypes::Register<windows::PersonPage>();
  ComponentTypes::Register<windows::FamilyWindowController>();
  ComponentTypes::Register<windows::RelationsWindowController>();
  ComponentTypes::Register<windows::CharacterClickBehaviour>();
  ComponentTypes::Register<windows::PersonTrigger>();
  ComponentTypes::Register<windows::PersonSwitcher>();

  // The HUD windows of destiny and the world: the empire, work, soul, war, home, map, rising and chapter panel.
  ComponentTypes::Register<windows::NavigationBar>();
  ComponentTypes::Register<windows::DestinyWindow>();
  ComponentTypes::Register<windows::ObjectiveEnter>();
  ComponentTypes::Register<windows::EmpireWindowController>();
  ComponentTypes::Register<windows::WorkWindowController>();
  ComponentTypes::Register<windows::SoulWindowController>();
  ComponentTypes::Register<windows::WarWindowController>();
  ComponentTypes::Register<windows::HomeWindowController>();
  ComponentTypes::Register<windows::MapWindowController>();
  ComponentTypes::Register<windows::MapAreaItemBehaviour>();
  ComponentTypes::Register<windows::SpriteSwapper>();
  // InsurrectionWindowController and Insurrection are two types, and both lines are needed.
  ComponentTypes::Register<windows::InsurrectionWindowController>();
  ComponentTypes::Register<windows::Insurrection>();
  ComponentTypes::Register<windows::ChapterWindowManager>();
}

// Fills the flow operations of one world. Since they are looked up by world, a second world needs
// a call of its own, unlike the component types, which are registered without one. The ui,
// windows, input, save, platform and devtools modules add nothing here.
void ExposeFlowOperations(engine::World& world) {
  // Held by reference on purpose: a copy would collect the operations and vanish at the end of the
  // function, leaving those of the world as they were.
  engine::FlowOperations& operations = engine::FlowOperations::Of(world);
  // Each of the calls from here on gets the same object and adds its module's operations to it. A
  // module with new operations for flows offers a function of this shape and is called here.
  core::ExposeGameManagerOperations(operations);
  core::ExposeSoundOperations(operations);
  core::ExposeUIManagerOperations(operations);
  core::ExposeStoryOperations(operations);
  // The one contribution from outside core, for the answers of a scene.
  narrative::ExposeAnswerOperations(operations);
}

}  // namespace app
