# make demo: install what is missing, build, run tavik on the bundled examples.
# make test: the same set-up, then the whole test suite.
BUILD_DIR ?= build
PACKAGES := g++ cmake make pkg-config libsqlite3-dev libpcre2-dev libgtest-dev nlohmann-json3-dev valgrind
# The page of --report= is tested in a real browser.
TEST_PACKAGES := chromium
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release $(if $(CI),-DTAVIK_WERROR=ON,)
TAVIK := $(CURDIR)/$(BUILD_DIR)/tavik

.PHONY: setup test-setup build demo test bench fuzz

setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $$(nproc)

demo: build
	cd examples && $(TAVIK) ios_show_ip_route.txt junos_show_route.txt --rc
	cd examples && $(TAVIK) ios_show_ip_route.txt junos_show_route.txt --d --m
	cd examples && $(TAVIK) ios_show_ip_bgp.txt junos_show_route_protocol_bgp.txt --c

# The suite runs three times: as built, under AddressSanitizer with
# UndefinedBehaviorSanitizer, and (the component search) under ThreadSanitizer.
test-setup:
	@$(MAKE) --no-print-directory setup PACKAGES="$(TEST_PACKAGES)"

test: build test-setup
	cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)
	cmake -S . -B $(BUILD_DIR)-asan $(CMAKE_FLAGS) -DTAVIK_SANITIZE=address,undefined
	cmake --build $(BUILD_DIR)-asan -j $$(nproc) --target tavik tavik_tests
	cd $(BUILD_DIR)-asan && ctest --output-on-failure -j $$(nproc)
	cmake -S . -B $(BUILD_DIR)-tsan $(CMAKE_FLAGS) -DTAVIK_SANITIZE=thread
	cmake --build $(BUILD_DIR)-tsan -j $$(nproc) --target tavik tavik_tests
	cd $(BUILD_DIR)-tsan && ctest --output-on-failure -R 'Component|Pieces|WalkSplit' -j $$(nproc)

# libFuzzer targets (clang): make fuzz FUZZ_SECONDS=1800
FUZZ_SECONDS ?= 60
fuzz: setup
	@command -v clang++ >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y clang libclang-rt-14-dev
	CXX=clang++ cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_FUZZ=ON -DTAVIK_SANITIZE=address,undefined
	cmake --build $(BUILD_DIR)-fuzz -j $$(nproc)
	mkdir -p $(BUILD_DIR)-fuzz/corpus/capture $(BUILD_DIR)-fuzz/corpus/compare $(BUILD_DIR)-fuzz/corpus/input
	$(BUILD_DIR)-fuzz/fuzz_capture -max_total_time=$(FUZZ_SECONDS) -max_len=1048576 -timeout=20 -dict=tests/fuzz/capture.dict $(BUILD_DIR)-fuzz/corpus/capture tests/fuzz/corpus/capture
	$(BUILD_DIR)-fuzz/fuzz_compare -max_total_time=$(FUZZ_SECONDS) -max_len=16384 $(BUILD_DIR)-fuzz/corpus/compare tests/fuzz/corpus/compare
	$(BUILD_DIR)-fuzz/fuzz_input -max_total_time=$(FUZZ_SECONDS) -max_len=131072 $(BUILD_DIR)-fuzz/corpus/input tests/fuzz/corpus/capture

bench: build
	bench/run.sh $(BUILD_DIR)
	bench/compare.sh $(BUILD_DIR)
	bench/components.sh $(BUILD_DIR)
	bench/pairs.sh $(BUILD_DIR)
	bench/ipv6.sh $(BUILD_DIR)
	bench/changes.sh $(BUILD_DIR)
	bench/logs.sh $(BUILD_DIR)
