// Writes the game's generated scenes.
//   scenegen <file>            the developers' playground "lvlTest.json" (tools/scenegen/TestLevelScene.cpp)
//   scenegen --menu <folder>   every generated scene: the menu planet "acts.json", the credits
//                              "lvlAuthors.json", the levels "lvlN.json", the hospitals and the playground
//   scenegen --menu <folder>   the menu planet "acts.json", the credits "lvlAuthors.json", level 1 "lvl1.json"
//                              levels 3 and 4 "lvl3.json", "lvl4.json", the hospitals
//                              "hospital1.json" and "hospital2.json", the playground "lvlTest.json", level 19 "lvl19.json",
//                              level 22 "lvl22.json", level 23 "lvl23.json",
//                              level 24 "lvl24.json"
#include "HospitalScenes.h"
#include "Level10Scene.h"
#include "Level11Scene.h"
#include "Level12Scene.h"
#include "Level13Scene.h"
#include "Level14Scene.h"
#include "Level15Scene.h"
#include "Level16Scene.h"
#include "Level17Scene.h"
#include "Level18Scene.h"
#include "Level19Scene.h"
#include "Level1Scene.h"
#include "Level20Scene.h"
#include "Level21Scene.h"
#include "Level22Scene.h"
#include "Level23Scene.h"
#include "Level24Scene.h"
#include "Level25Scene.h"
#include "Level2Scene.h"
#include "Level3Scene.h"
#include "Level4Scene.h"
#include "Level5Scene.h"
#include "Level6Scene.h"
#include "Level7Scene.h"
#include "MenuScenes.h"
#include "TestLevelScene.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
	if (argc > 2 && std::string(argv[1]) == "--menu")
	{
		const std::string folder = argv[2];
		return writeMenuScene(folder + "/acts.json") &&
		       writeCreditsScene(folder + "/lvlAuthors.json") &&
		       writeLevel1Scene(folder + "/lvl1.json") &&
		       writeLevel2Scene(folder + "/lvl2.json") &&
		       writeLevel3Scene(folder + "/lvl3.json") &&
		       writeLevel4Scene(folder + "/lvl4.json") &&
		       writeLevel10Scene(folder + "/lvl10.json") &&
		       writeLevel7Scene(folder + "/lvl7.json") &&
		       writeLevel11Scene(folder + "/lvl11.json") &&
		       writeLevel5Scene(folder + "/lvl5.json") &&
		       writeLevel6Scene(folder + "/lvl6.json") &&
		       writeLevel17Scene(folder + "/lvl17.json") &&
		       writeLevel18Scene(folder + "/lvl18.json") &&
		       writeLevel12Scene(folder + "/lvl12.json") &&
		       writeHospital1Scene(folder + "/hospital1.json") &&
		       writeHospital2Scene(folder + "/hospital2.json") &&
		       writeTestLevelScene(folder + "/lvlTest.json") &&
		       writeLevel19Scene(folder + "/lvl19.json") &&
		       writeLevel20Scene(folder + "/lvl20.json") &&
		       writeLevel21Scene(folder + "/lvl21.json") &&
		       writeLevel13Scene(folder + "/lvl13.json") &&
		       writeLevel14Scene(folder + "/lvl14.json") &&
		       writeLevel15Scene(folder + "/lvl15.json") &&
		       writeLevel25Scene(folder + "/lvl25.json") &&
		       writeLevel22Scene(folder + "/lvl22.json") &&
		       writeLevel23Scene(folder + "/lvl23.json") &&
		       writeLevel24Scene(folder + "/lvl24.json") &&
		       writeLevel16Scene(folder + "/lvl16.json")
		           ? 0
		           : 1;
	}
	if (argc < 2)
	{
		std::cerr << "usage: scenegen <file> | scenegen --menu <folder>\n";
		return 1;
	}
	return writeTestLevelScene(argv[1]) ? 0 : 1;
}
