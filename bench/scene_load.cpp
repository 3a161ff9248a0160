// Level loading against a bare JSON parse of the same scene file: 2,000 bodies, 4,000 fixtures.
#include "app/startup/GameHooks.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Writes a float as the eight hex digits of its bits, which keeps it exact where decimal text
// might round. 0.5 becomes "3F000000" and -10 becomes "C1200000". Zero and one are written as
// plain integers.
Json::Value hexFloat(float value)
{
	if (value == 0.0f)
		return Json::Value(0);
	if (value == 1.0f)
		return Json::Value(1);
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof(bits));
	char text[16];
	std::snprintf(text, sizeof(text), "%08X", bits);
	return Json::Value(text);
}

// The origin shrinks to a single 0, so a reader must accept a number as well as an object with x
// and y.
Json::Value vec(float x, float y)
{
	if (x == 0.0f && y == 0.0f)
		return Json::Value(0);
	Json::Value v;
	v["x"] = hexFloat(x);
	v["y"] = hexFloat(y);
	return v;
}

// The value is stored under a key named after its kind, as in a name of "IsGround" beside a "bool"
// of true.
Json::Value property(const char* name, const char* kind, const Json::Value& value)
{
	Json::Value p;
	p["name"] = name;
	p[kind] = value;
	return p;
}

std::string generateScene()
{
	Json::Value root;
	root["gravity"] = vec(0.0f, -10.0f);
	root["allowSleep"] = true;
	for (int i = 0; i < 2000; ++i)
	{
		Json::Value body;
		body["name"] = "body" + std::to_string(i);
		// Every fourth body is static (0) and the others dynamic (2), giving 500 and 1,500.
		body["type"] = i % 4 == 0 ? 0 : 2;
		// Lays the bodies out 50 to a row, 2.5 apart. Body 123 sits in column 23 of row 2, at
		// (57.5, 5).
		body["position"] = vec(static_cast<float>(i % 50) * 2.5f, static_cast<float>(i / 50) * 2.5f);
		body["angle"] = hexFloat(0.1f * static_cast<float>(i % 7));
		body["linearVelocity"] = 0;
		body["angularVelocity"] = 0;
		Json::Value box;
		box["density"] = 1;
		box["friction"] = hexFloat(0.2f);
		// A reference into box, so the vertices must be filled in before box is copied into the
		// body below. The x and y arrays run in parallel, corner by corner.
		Json::Value& points = box["polygon"]["vertices"];
		const float xs[] = {-0.5f, 0.5f, 0.5f, -0.5f}, ys[] = {-0.5f, -0.5f, 0.5f, 0.5f};
		for (int k = 0; k < 4; ++k)
		{
			points["x"].append(hexFloat(xs[k]));
			points["y"].append(hexFloat(ys[k]));
		}
		body["fixture"].append(box);
		Json::Value circle;
		circle["density"] = 1;
		circle["circle"]["radius"] = hexFloat(0.3f);
		circle["circle"]["center"] = vec(0.0f, 0.8f);
		circle["customProperties"].append(property("IsGround", "bool", true));
		body["fixture"].append(circle);
		body["customProperties"].append(property("BaseTypeName", "string", "Object"));
		// Two neighbouring bodies share one object number: 6 and 7 both get 3, the even one as
		// "MainBody" and the odd one as "Part".
		body["customProperties"].append(property("BaseObjectID", "int", i / 2));
		body["customProperties"].append(property("TypeName", "string", i % 2 == 0 ? "MainBody" : "Part"));
		body["customProperties"].append(property("GlobalID", "string", "Object_" + std::to_string(i)));
		root["body"].append(body);
	}
	Json::StreamWriterBuilder builder;
	return Json::writeString(builder, root);
}

// Writes the scene on the first call and afterwards only returns its path. Both benchmarks call it
// before their loops to keep the generating out of the timing.
std::string& scenePath()
{
	static std::string path;
	if (path.empty())
	{
		char dir[] = "/tmp/quillmoor-bench-XXXXXX";
		if (!mkdtemp(dir))
			std::abort();
		// The final 0 leaves a value already set in the environment untouched.
		setenv("QUILLMOOR_HOME", dir, 0);
		path = std::string(dir) + "/scene.json";
		// The temporary stream closes at the end of this statement, so the file is complete before
		// anyone reads it.
		std::ofstream(path) << generateScene();
	}
	return path;
}

// Reads the file from disk on each call, as a load from a path must, so the comparison is not
// between parsing alone and reading plus parsing.
void bareParse()
{
	std::ifstream in(scenePath(), std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	const std::string s = text.str();
	Json::CharReaderBuilder builder;
	builder["allowComments"] = true;
	builder["collectComments"] = false;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value root;
	std::string errors;
	reader->parse(s.data(), s.data() + s.size(), &root, &errors);
	benchmark::DoNotOptimize(root);
}

void worldLoad()
{
	WorldLoader loader("", scenePath());
	loader.load(0);
	// The loader does not free the content in this use; the caller does. The deletion falls within
	// the timed work, just as freeing the JSON tree does in bareParse.
	delete loader.getContent();
}

void BM_BareJsonParse(benchmark::State& state)
{
	scenePath();
	for (auto _ : state)
		bareParse();
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

void BM_WorldLoader(benchmark::State& state)
{
	scenePath();
	for (auto _ : state)
		worldLoad();
}
BENCHMARK(BM_WorldLoader)->Unit(benchmark::kMillisecond);

// Returns the shortest of the runs in milliseconds, since interruptions only ever add time. With
// no runs it returns the starting 1e30.
template <typename F>
double bestOf(int runs, F&& f)
{
	double best = 1e30;
	for (int i = 0; i < runs; ++i)
	{
		const auto start = std::chrono::steady_clock::now();
		f();
		const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
		best = std::min(best, took.count());
	}
	return best;
}
} // namespace

int main(int argc, char** argv)
{
	installGameHooks();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	// Measured apart from the registered benchmarks, so the ratio is printed even when a filter
	// skips them. In that case the first parse also writes the scene, and taking the minimum
	// discards that slow run.
	const double parse = bestOf(5, bareParse);
	const double load = bestOf(5, worldLoad);
	std::printf("scene load / bare parse: %.2fx (%.1f ms / %.1f ms; goal under 3x)\n", load / parse, load, parse);
	benchmark::Shutdown();
	return 0;
}
